#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "alphabet/home/mode_scene.h"
#include "app/suites.h"
#include "frame/scene_table.h"
#include "platform/services/scripted_alert_dialog.h"
#include "platform/services/services.h"
#include "platform/testing/driver.h"

namespace meadow::testing {
namespace {

constexpr const char* kPlaceholderTap = "Sounds/onec/ButtonTap";

struct WayOut {
    Suite suite;
    std::string scene;
    std::string backTo;
    double delay;
    bool tapSound;
    friend void PrintTo(const WayOut& w, std::ostream* out) { *out << w.scene; }
};

// Every scene of a suite but its home, each as the stand-in it gets until its screen is built: the
// letters' screens lead back to the menu (the menu to the home) after 0.1 s with the tap sound, the
// memory suite's to its home after 0.3 s (its effects follow a sound setting of their own).
std::vector<WayOut> EveryWayOut() {
    std::vector<WayOut> ways;
    for (const std::string& scene : SceneNames(Suite::Letters)) {
        if (scene == FirstScene(Suite::Letters)) continue;
        ways.push_back({Suite::Letters, scene, scene == "ModeScene" ? FirstScene(Suite::Letters) : "ModeScene", 0.1, true});
    }
    for (const std::string& scene : SceneNames(Suite::Memory))
        if (scene != FirstScene(Suite::Memory)) ways.push_back({Suite::Memory, scene, FirstScene(Suite::Memory), 0.3, false});
    return ways;
}

Driver StartAt(const WayOut& w) {
    const PlaceholderMaker placeholders = w.suite == Suite::Memory ? MemoryPlaceholders() : LettersPlaceholders();
    const Suite suite = w.suite;
    return Driver({.registerScenes = [suite, placeholders](World& world) { RegisterSuiteScenes(world, suite, {}, placeholders); },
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

INSTANTIATE_TEST_SUITE_P(Screens, PlaceholderWayOut, ::testing::ValuesIn(EveryWayOut()), [](const auto& w) {
    return std::string(w.param.suite == Suite::Memory ? "memory_" : "letters_") + w.param.scene;
});

// The real menu leads into a screen not built yet, and back.
TEST(Placeholders, FromTheMenuToAScreenNotBuiltYetAndBack) {
    Driver d({.registerScenes =
                  [](World& world) {
                      RegisterSuiteScenes(world, Suite::Letters, {{"ModeScene", BuildModeScene}}, LettersPlaceholders());
                  },
              .scene = "ModeScene"});
    d.Frames(2);
    ASSERT_TRUE(d.Tap("SpellButton"));
    d.Advance(0.2);
    ASSERT_EQ(d.world().sceneName(), "SpellScene");
    ASSERT_TRUE(d.Tap("BackButton"));
    d.Advance(0.2);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
}

// The memory suite's home, as a placeholder, has nowhere to go back to: the back key asks whether to quit.
TEST(Placeholders, TheMemoryHomeAsksWhetherToQuit) {
    auto dialog = std::make_unique<ScriptedAlertDialog>(Services::Shared().Queue());
    ScriptedAlertDialog& alert = *dialog;
    Services::Shared().SetAlertDialog(std::move(dialog));
    Driver d({.registerScenes =
                  [](World& world) { RegisterSuiteScenes(world, Suite::Memory, {}, MemoryPlaceholders()); },
              .scene = "SplashScreen"});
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
