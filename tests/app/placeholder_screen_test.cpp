#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/suites.h"
#include "platform/services/scripted_alert_dialog.h"
#include "platform/services/services.h"
#include "platform/testing/driver.h"

namespace meadow::testing {
namespace {

constexpr const char* kPlaceholderTap = "Sounds/onec/ButtonTap";

struct WayOut {
    const char* suite;
    const char* scene;
    const char* backTo;
    double delay;
    bool tapSound;
    friend void PrintTo(const WayOut& w, std::ostream* out) { *out << w.suite << " " << w.scene; }
};

Driver StartAt(const WayOut& w) {
    return Driver({.registerScenes = std::string(w.suite) == "memory" ? RegisterMemorySuite : RegisterLettersSuite,
                   .scene = w.scene});
}

class PlaceholderWayOut : public ::testing::TestWithParam<WayOut> {};

// A screen not built yet never strands a child: its back button and the back key both lead back.
TEST_P(PlaceholderWayOut, TheBackButtonAndTheBackKeyLeadBack) {
    const WayOut& w = GetParam();
    {
        Driver d = StartAt(w);
        d.Frames(2);
        ASSERT_EQ(d.world().sceneName(), w.scene);
        EXPECT_TRUE(d.IsActive(w.scene));  // its name is shown
        d.Back();
        d.Advance(w.delay - 0.05);
        EXPECT_EQ(d.world().sceneName(), w.scene);
        d.Advance(0.1);
        EXPECT_EQ(d.world().sceneName(), w.backTo);
    }
    Driver d = StartAt(w);
    d.Frames(2);
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("BackButton")) << d.lastError();
    EXPECT_EQ(d.Heard(kPlaceholderTap, before), w.tapSound);
    d.Advance(w.delay + 0.05);
    EXPECT_EQ(d.world().sceneName(), w.backTo);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceholderWayOut,
    ::testing::Values(WayOut{"letters", "SpellScene", "ModeScene", 0.1, true},
                      WayOut{"letters", "CardMiniScene", "ModeScene", 0.1, true},
                      WayOut{"letters", "ShapeMiniScene", "ModeScene", 0.1, true},
                      WayOut{"letters", "BlackBoardScene", "ModeScene", 0.1, true},
                      WayOut{"letters", "MatchObjectScene", "ModeScene", 0.1, true},
                      WayOut{"memory", "ChessInGame", "SplashScreen", 0.3, false},
                      WayOut{"memory", "GameModeScreen", "SplashScreen", 0.3, false},
                      WayOut{"memory", "InGameScreen", "SplashScreen", 0.3, false}),
    [](const auto& w) { return std::string(w.param.suite) + "_" + w.param.scene; });

TEST(Placeholders, FromTheMenuToAScreenNotBuiltYetAndBack) {
    Driver d({.registerScenes = RegisterLettersSuite, .scene = "ModeScene"});
    d.Frames(2);
    ASSERT_TRUE(d.Tap("SpellButton"));
    d.Advance(0.2);
    ASSERT_EQ(d.world().sceneName(), "SpellScene");
    ASSERT_TRUE(d.Tap("BackButton"));
    d.Advance(0.2);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
}

// The memory suite's home has nowhere to go back to: the back key asks whether to quit.
TEST(Placeholders, TheMemoryHomeAsksWhetherToQuit) {
    auto dialog = std::make_unique<ScriptedAlertDialog>(Services::Shared().Queue());
    ScriptedAlertDialog& alert = *dialog;
    Services::Shared().SetAlertDialog(std::move(dialog));
    Driver d({.registerScenes = RegisterMemorySuite, .scene = "SplashScreen"});
    d.Frames(2);
    EXPECT_FALSE(d.IsActive("BackButton"));
    alert.AnswerNextWith("No");
    d.Back();
    d.Advance(0.5);
    ASSERT_EQ(alert.Shown().size(), 1u);
    EXPECT_EQ(alert.Shown()[0].message, "Do you want to quit the game?");
    EXPECT_FALSE(Services::Shared().QuitRequested());
    EXPECT_EQ(d.world().sceneName(), "SplashScreen");
    alert.AnswerNextWith("Yes");
    d.Back();
    d.Frames(2);
    EXPECT_TRUE(Services::Shared().QuitRequested());
}

}  // namespace
}  // namespace meadow::testing
