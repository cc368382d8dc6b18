/*
 * Drives the advert controller through the memory suite's screens and checks what appears there.
 * Interstitials and banners both follow the same path: a request with nothing loaded starts a
 * load, and a later frame makes the advert available. The last test checks the list of house
 * adverts itself, each for its picture and its address.
 */
#include <gtest/gtest.h>

#include "memory/adverts/ad_service_manager.h"
#include "memory/adverts/house_adverts.h"
#include "platform/io/resources.h"
#include "platform/services/address_opener.h"
#include "tests/memory/memory_screens.h"

namespace meadow::testing {
namespace {

// Throws when there is no controller, so a test fails with a clear message and not on a null
// pointer. The instance is looked up on each call, never kept.
AdServiceManager& Adverts() {
    AdServiceManager* adverts = AdServiceManager::Instance();
    if (!adverts) throw std::runtime_error("no advert controller");
    return *adverts;
}

TEST(AdvertController, AnInterstitialNotLoadedIsNeverShownAndAskingForItLoadsAnother) {
    Driver d(MemoryScreenAt("SplashScreen"));
    d.Advance(0.2);
    // Nothing was requested here, so the controller has loaded its first interstitial by itself.
    ASSERT_TRUE(Adverts().IsInterstitialAdLoad());
    Adverts().DestroyInterstitialAd();
    // Not loaded: no show, a new load instead, which is ready a frame later.
    Adverts().ShowInterstitialAd();
    EXPECT_EQ(HouseAdverts().ShownInterstitial(), nullptr);
    EXPECT_FALSE(HouseAdverts().IsInterstitialLoaded());
    d.Frames(1);
    EXPECT_TRUE(Adverts().IsInterstitialAdLoad());
    // Asked for a second time because the earlier request only loaded the advert and did not leave
    // a show pending.
    Adverts().ShowInterstitialAd();
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("AdvertInterstitial"));
    // The controller outlives the scene, and its overlay is drawn over the next one.
    d.world().LoadScene("GameModeScreen");
    d.Frames(2);
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
    EXPECT_TRUE(d.IsActive("AdvertInterstitial"));
    ASSERT_TRUE(d.Tap("AdvertCloseButton"));
    EXPECT_FALSE(d.IsActive("AdvertInterstitial"));
    // Closing the advert removes the overlay but leaves the controller in place.
    EXPECT_NE(AdServiceManager::Instance(), nullptr);
}

TEST(AdvertController, TheBannerShowsHidesAndGoes) {
    Driver d(MemoryScreenAt("SplashScreen"));
    d.Frames(2);
    EXPECT_FALSE(d.IsActive("AdvertBanner"));
    Adverts().ShowBannerAd();  // none yet: asks for one
    d.Frames(2);
    EXPECT_TRUE(d.IsActive("AdvertBanner"));
    // rfind at position 0 returns 0 only if the name starts with "House_". A missing picture
    // becomes an empty name and fails the check.
    EXPECT_EQ(d.SpriteName("AdvertBannerPicture").value_or("").rfind("House_", 0), 0u);
    Adverts().HideBannerAd();
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("AdvertBanner"));
    Adverts().ShowBannerAd();
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("AdvertBanner"));
    Adverts().DestroyBannerAd();
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("AdvertBanner"));
}

TEST(HouseAdverts, EachIsABuiltPictureLeadingToAnAddressThatOpens) {
    const auto adverts = MemoryHouseAdverts();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(adverts.empty());
    for (const HouseAdvert& advert : adverts) {
        EXPECT_TRUE(Resources::Shared().SpritePath(advert.spriteName)) << advert.spriteName;
        EXPECT_TRUE(IsOpenableAddress(advert.address)) << advert.address;
    }
}

}  // namespace
}  // namespace meadow::testing
