/*
 * Checks the advert service that shows the game's own adverts in place of a network's. Loads
 * finish only when the main thread queue is drained, so the tests look at the state before and
 * after a drain. The fixture writes each interstitial callback into one list of strings, which
 * shows both what was reported and in what order.
 */
#include "platform/services/house_advert_service.h"

#include <gtest/gtest.h>

#include <memory>

namespace meadow {
namespace {

class HouseAdvertServiceTest : public ::testing::Test {
protected:
    // The callbacks hold a pointer to the fixture, and their order here is that of the fields of
    // InterstitialEvents: loaded, failed, shown, closed.
    InterstitialEvents Recording() {
        return InterstitialEvents{[this] { m_events.push_back("loaded"); },
                                  [this](std::string error) { m_events.push_back("failed: " + error); },
                                  [this] { m_events.push_back("shown"); }, [this] { m_events.push_back("closed"); }};
    }

    MainThreadQueue m_queue;
    // The service is built on the queue, so the queue is declared first. The order of the adverts
    // is the order in which they take turns.
    HouseAdvertService m_service{m_queue, {{"house-letters", "market://details?id=letters"},
                                           {"house-memory", "market://details?id=memory"}}};
    std::vector<std::string> m_events;
};

TEST_F(HouseAdvertServiceTest, AnInterstitialLoadsShowsAndClosesThroughTheQueue) {
    bool initialised = false;
    m_service.Initialize([&] { initialised = true; });
    m_service.LoadInterstitial("interstitial-unit", Recording());
    EXPECT_FALSE(initialised);
    EXPECT_FALSE(m_service.IsInterstitialLoaded()) << "loading takes until the main loop runs";
    // Showing before the load has finished is refused and must leave the load intact, as the next
    // drain completes it.
    EXPECT_FALSE(m_service.ShowInterstitial());

    m_queue.Drain();
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(m_service.IsInterstitialLoaded());
    EXPECT_EQ(m_events, std::vector<std::string>{"loaded"});

    ASSERT_TRUE(m_service.ShowInterstitial());
    ASSERT_NE(m_service.ShownInterstitial(), nullptr);
    EXPECT_EQ(m_service.ShownInterstitial()->spriteName, "house-letters");
    EXPECT_FALSE(m_service.IsInterstitialLoaded()) << "a shown advert is used up";
    m_service.CloseInterstitial();
    // The advert is gone as soon as it is closed; the events are checked after another drain.
    EXPECT_EQ(m_service.ShownInterstitial(), nullptr);
    m_queue.Drain();
    EXPECT_EQ(m_events, (std::vector<std::string>{"loaded", "shown", "closed"}));
}

TEST_F(HouseAdvertServiceTest, HouseAdvertsTakeTurns) {
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // All callbacks are empty here, which the service has to tolerate.
        m_service.LoadInterstitial("interstitial-unit", {});
        m_queue.Drain();
        ASSERT_TRUE(m_service.ShowInterstitial());
        shown.push_back(m_service.ShownInterstitial()->spriteName);
        m_service.CloseInterstitial();
    }
    // Three rounds over two adverts: the third wraps round to the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"house-letters", "house-memory", "house-letters"}));
}

TEST_F(HouseAdvertServiceTest, ALoadOvertakenByADestroyOrANewLoadReportsNothing) {
    m_service.LoadInterstitial("interstitial-unit", Recording());
    // The load's completion is still in the queue and has to notice that it is out of date.
    m_service.DestroyInterstitial();
    m_queue.Drain();
    EXPECT_TRUE(m_events.empty());
    EXPECT_FALSE(m_service.IsInterstitialLoaded());

    m_service.LoadInterstitial("interstitial-unit", Recording());
    // The second load replaces the first, so one "loaded" arrives and not two.
    m_service.LoadInterstitial("interstitial-unit", Recording());
    m_queue.Drain();
    EXPECT_EQ(m_events, std::vector<std::string>{"loaded"});
}

TEST_F(HouseAdvertServiceTest, WithoutHouseAdvertsEveryLoadFails) {
    HouseAdvertService empty(m_queue, {});
    empty.LoadInterstitial("interstitial-unit", Recording());
    // A banner load takes no callbacks, so its failure shows only as a banner that never becomes
    // visible.
    empty.LoadBanner("banner-unit");
    m_queue.Drain();
    EXPECT_EQ(m_events, std::vector<std::string>{"failed: no house adverts"});
    EXPECT_FALSE(empty.IsInterstitialLoaded());
    EXPECT_EQ(empty.VisibleBanner(), nullptr);
}

TEST_F(HouseAdvertServiceTest, TheBannerShowsOnceLoadedAndFollowsHideShowAndDestroy) {
    m_service.LoadBanner("banner-unit");
    EXPECT_EQ(m_service.VisibleBanner(), nullptr);
    m_queue.Drain();
    ASSERT_NE(m_service.VisibleBanner(), nullptr);
    EXPECT_EQ(m_service.VisibleBanner()->address, "market://details?id=letters");
    m_service.HideBanner();
    EXPECT_EQ(m_service.VisibleBanner(), nullptr);
    // Hiding keeps the loaded banner, so it returns without a new load; after DestroyBanner the
    // same call has nothing to show.
    m_service.ShowBanner();
    EXPECT_NE(m_service.VisibleBanner(), nullptr);
    m_service.DestroyBanner();
    m_service.ShowBanner();
    EXPECT_EQ(m_service.VisibleBanner(), nullptr);
}

TEST_F(HouseAdvertServiceTest, EventsQueuedForADestroyedServiceAreDropped) {
    // On the heap, so that it can be destroyed while the queue lives on.
    auto service = std::make_unique<HouseAdvertService>(m_queue, std::vector<HouseAdvert>{{"house-letters", ""}});
    bool initialised = false;
    service->Initialize([&] { initialised = true; });
    service->LoadInterstitial("interstitial-unit", Recording());
    service->LoadBanner("banner-unit");
    service.reset();
    // The three tasks are still in the queue and still run, but each must find its service gone
    // and do nothing.
    EXPECT_EQ(m_queue.Drain(), 3u);
    EXPECT_FALSE(initialised);
    EXPECT_TRUE(m_events.empty());
}

}  // namespace
}  // namespace meadow
