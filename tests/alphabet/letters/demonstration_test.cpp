// The tracing demonstrations: the dots of each stroke pop up in turn, the finished letter stays,
// disappears and starts again; each variant with its own sizes and waits.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/kit/scene_parts.h"
#include "alphabet/letters/game_mode_write_letter_help_script.h"
#include "alphabet/letters/write_letter_help_script.h"
#include "app/suites.h"
#include "frame/settings.h"
#include "platform/testing/driver.h"
#include "platform/ui/ui_root.h"

namespace meadow::testing {
namespace {

// Rows of 3, 1, 0 and 2 dots; the third row's only dot is hidden, so it has none.
constexpr int kDotsPerRow[] = {3, 1, 1, 2};

template <class Script>
void BuildDemo(World& world) {
    World::BuildScope scope(world);
    GameObject& ui = MakeUIRoot(world, "UIRoot").gameObject();
    GameObject& demo = ui.AddChild("Demo");
    auto* script = demo.AddComponent<Script>();
    for (int r = 0; r < 4; ++r) {
        GameObject& row = demo.AddChild("Row_" + std::to_string(r + 1));
        for (int i = 0; i < kDotsPerRow[r]; ++i)
            AddSprite(row, "Dot_" + std::to_string(r + 1) + "_" + std::to_string(i + 1), "Demo_Dot",
                      {40.0f * static_cast<float>(i), -40.0f * static_cast<float>(r), 0}, 1);
        script->ArrOfhelpRow.emplace_back(&row);
    }
    demo.transform().Find("Row_3/Dot_3_1")->gameObject().SetActive(false);
}

template <class Script>
std::function<void(World&)> RegisterDemo() {
    return [](World& world) {
        RegisterLettersSuite(world);
        world.RegisterScene("DemoTest", BuildDemo<Script>);
    };
}

float ScaleOf(Driver& d, const std::string& dot) { return d.LocalScale(dot)->x; }

// The scales of every dot, in order: 1_1 1_2 1_3 2_1 4_1 4_2.
std::vector<float> Scales(Driver& d) {
    std::vector<float> scales;
    for (const char* dot : {"Dot_1_1", "Dot_1_2", "Dot_1_3", "Dot_2_1", "Dot_4_1", "Dot_4_2"})
        scales.push_back(ScaleOf(d, dot));
    return scales;
}

using Scales6 = std::vector<float>;

// Lets time run to `t` seconds after the scene's first frame.
void At(Driver& d, double start, double t) { d.Advance(start + t - d.Now()); }

TEST(WriteLetterHelp, DotsPopUpRowByRowThenHoldHideAndStartAgain) {
    Driver d({.registerScenes = RegisterDemo<WriteLetterHelpScript>(), .scene = "DemoTest"});
    Settings::get().isCapLockOn = false;
    const double start = d.Now();  // shown as the scene was built
    EXPECT_EQ(*d.LocalScale("Demo"), (Vec3{1, 1, 1})) << "a lower-case demonstration on a lower-case screen";
    EXPECT_EQ(Scales(d), (Scales6{0, 0, 0, 0, 0, 0}));

    // Row 1 at 2.0, 2.2, 2.4 s and its pause to 3.4; row 2 at 3.4 and its pause to 4.4; row 3 (no
    // dots) only pauses, to 5.2; row 4 at 5.2 and 5.4: finished at 6.4 s, 0.2 x 6 + 0.8 x 4 after 2 s.
    At(d, start, 1.95);
    EXPECT_EQ(Scales(d), (Scales6{0, 0, 0, 0, 0, 0}));
    At(d, start, 2.05);
    EXPECT_EQ(Scales(d), (Scales6{1, 0, 0, 0, 0, 0}));
    At(d, start, 2.45);
    EXPECT_EQ(Scales(d), (Scales6{1, 0.6f, 1, 0, 0, 0})) << "the first and last dot full size, the middle 0.6";
    At(d, start, 3.35);
    EXPECT_EQ(Scales(d), (Scales6{1, 0.6f, 1, 0, 0, 0}));
    At(d, start, 3.45);
    EXPECT_EQ(Scales(d), (Scales6{1, 0.6f, 1, 1, 0, 0})) << "a row of one dot shows it full size";
    At(d, start, 5.15);
    EXPECT_EQ(ScaleOf(d, "Dot_4_1"), 0);
    At(d, start, 5.45);
    EXPECT_EQ(Scales(d), (Scales6{1, 0.6f, 1, 1, 1, 1})) << "a row of two shows both full size";
    // Held 2 s, so hidden at 8.4 s; the next cycle starts 2 s later.
    At(d, start, 8.35);
    EXPECT_EQ(Scales(d), (Scales6{1, 0.6f, 1, 1, 1, 1}));
    At(d, start, 8.45);
    EXPECT_EQ(Scales(d), (Scales6{0, 0, 0, 0, 0, 0}));
    At(d, start, 10.35);
    EXPECT_EQ(ScaleOf(d, "Dot_1_1"), 0);
    At(d, start, 10.45);
    EXPECT_EQ(ScaleOf(d, "Dot_1_1"), 1);
}

TEST(WriteLetterHelp, OfTheOtherCaseItRunsAtScaleZero) {
    Driver d({.registerScenes = RegisterDemo<WriteLetterHelpScript>()});
    Settings::get().isCapLockOn = true;
    d.world().LoadSceneNow("DemoTest");
    EXPECT_EQ(*d.LocalScale("Demo"), (Vec3{0, 0, 0}));
    d.Advance(2.1);
    EXPECT_EQ(ScaleOf(d, "Dot_1_1"), 1) << "it still runs";
}

TEST(WriteLetterHelp, HidingStopsItAndShowingStartsItFromTheBeginning) {
    Driver d({.registerScenes = RegisterDemo<WriteLetterHelpScript>(), .scene = "DemoTest"});
    d.Frames(1);
    d.Advance(2.5);
    d.Find("Demo")->SetActive(false);
    d.Advance(3);
    d.Find("Demo")->SetActive(true);
    EXPECT_EQ(Scales(d), (Scales6{0, 0, 0, 0, 0, 0}));
    const double shown = d.Now();
    At(d, shown, 1.9);
    EXPECT_EQ(ScaleOf(d, "Dot_1_1"), 0);
    At(d, shown, 2.1);
    EXPECT_EQ(ScaleOf(d, "Dot_1_1"), 1);
}

TEST(WriteLetterHelp, WithNoRowsItWaitsForeverAndShowsNothing) {
    Driver d({.registerScenes =
                  [](World& world) {
                      RegisterLettersSuite(world);
                      world.RegisterScene("Empty", [](World& w) {
                          World::BuildScope scope(w);
                          MakeUIRoot(w, "UIRoot").gameObject().AddChild("Demo").AddComponent<WriteLetterHelpScript>();
                      });
                  },
              .scene = "Empty"});
    d.Advance(20);
    EXPECT_TRUE(d.IsActive("Demo"));
    EXPECT_LT(d.world().routines().Count(), 5u) << "one timed sequence waits at a time";
}

TEST(GameModeWriteLetterHelp, StartsAfterOneOrTwoSecondsDrawsBigMiddleDotsAndHoldsFourSeconds) {
    std::set<int> delays;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Driver d({.registerScenes = RegisterDemo<GameModeWriteLetterHelpScript>(), .scene = "DemoTest", .seed = seed});
        const double start = d.Now();
        auto* script = d.Find("Demo")->GetComponent<GameModeWriteLetterHelpScript>();
        const float delay = script->fStartDelay;
        ASSERT_TRUE(delay == 1 || delay == 2) << delay;
        delays.insert(static_cast<int>(delay));
        At(d, start, delay - 0.05);
        EXPECT_EQ(ScaleOf(d, "Dot_1_1"), 0);
        At(d, start, delay + 0.45);
        EXPECT_EQ(Scales(d), (Scales6{1, 1.2f, 1, 0, 0, 0}));
        // Finished 4.4 s after the delay; hidden 4 s later.
        At(d, start, delay + 8.35);
        EXPECT_EQ(Scales(d), (Scales6{1, 1.2f, 1, 1, 1, 1}));
        At(d, start, delay + 8.45);
        EXPECT_EQ(Scales(d), (Scales6{0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(delays, (std::set<int>{1, 2})) << "both delays come up";
}

}  // namespace
}  // namespace meadow::testing
