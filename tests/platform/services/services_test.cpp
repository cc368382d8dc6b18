/*
 * Checks Services as the game sees it: one object that passes fetches, alerts, adverts and
 * addresses on to replaceable backends. Without any set it uses headless ones, which still answer,
 * but only once its queue is drained.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/services/scripted_fetcher.h"

namespace meadow {
namespace {

TEST(ServicesTest, StartsHeadlessAndAnswersOnlyThroughItsQueue) {
    Services services;
    std::optional<FetchResult> fetched;
    std::optional<std::string> pressed;
    std::optional<std::string> advertError;
    services.Fetch("https://a.example/clip.wav", FetchLimits{1024, 5.0}, [&](FetchResult r) { fetched = r; });
    services.ShowAlert("Quit", "Do you want to quit the game?", "Yes", "No", [&](std::string b) { pressed = b; });
    // The first callback, for a finished load, stays empty; only the failure is recorded.
    services.Adverts().LoadInterstitial("interstitial-unit",
                                        InterstitialEvents{{}, [&](std::string error) { advertError = error; }});
    // Unlike the other three requests this one answers at once, by its return value.
    EXPECT_TRUE(services.OpenAddress("https://a.example/apps"));
    EXPECT_FALSE(fetched || pressed || advertError);

    services.Queue().Drain();
    // Checked before the optionals are dereferenced below.
    ASSERT_TRUE(fetched && pressed && advertError);
    EXPECT_FALSE(fetched->ok) << "nothing is fetched unless a test scripts it";
    EXPECT_EQ(*pressed, "No");
    EXPECT_EQ(*advertError, "no house adverts");
}

TEST(ServicesTest, ABackendSetByTheAppReplacesTheHeadlessOne) {
    Services services;
    // The backend must post to this object's own queue, or the drain below would not deliver its
    // result.
    auto fetcher = std::make_unique<ScriptedFetcher>(services.Queue());
    fetcher->Respond("https://a.example/clip.wav", FetchResult{true, 200, "RIFF", ""});
    services.SetFetcher(std::move(fetcher));
    std::optional<FetchResult> fetched;
    services.Fetch("https://a.example/clip.wav", FetchLimits{1024, 5.0}, [&](FetchResult r) { fetched = r; });
    services.Queue().Drain();
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->body, "RIFF");
}

TEST(ServicesTest, QuitRaisesTheFlagTheMainLoopReads) {
    Services services;
    EXPECT_FALSE(services.QuitRequested());
    // Quit ends nothing by itself; the loop has to read the flag.
    services.Quit();
    EXPECT_TRUE(services.QuitRequested());
}

}  // namespace
}  // namespace meadow
