#include <gtest/gtest.h>

#include "frame/kit/button.h"
#include "frame/kit/grown_up_hold.h"
#include "frame/kit/scene_parts.h"
#include "platform/testing/driver.h"

namespace meadow::testing {
namespace {

struct Counts {
    int plainTaps = 0;
    int held = 0;
};

// One button behind the grown-up check, counting what reaches the screen.
Driver HoldFixture(Counts& counts) {
    DriverOptions options;
    options.registerScenes = [&counts](World& world) {
        world.RegisterScene("Hold", [&counts](World& w) {
            GameObject& ui = MakeScreen(w, "Textures/BG_Meadow");
            GameObject& button = AddButton(ui, "Parent", {.sprite = "Button_Parent"}, {});
            GrownUpHold* hold = AddGrownUpHold(button, 10, {0, -90, 0}, Pivot::Center);
            hold->onPlainTap = [&counts] { ++counts.plainTaps; };
            hold->onHeld = [&counts] { ++counts.held; };
        });
    };
    options.scene = "Hold";
    return Driver(std::move(options));
}

TEST(GrownUpHold, APlainTapOnlyReachesThePlainTapAndShowsTheHint) {
    Counts counts;
    Driver d = HoldFixture(counts);
    d.Frames(1);
    ASSERT_TRUE(d.Tap("Parent"));
    EXPECT_EQ(counts.plainTaps, 1);
    EXPECT_EQ(counts.held, 0);
    EXPECT_TRUE(d.IsActive("Parent/HoldHint"));
    d.Advance(3);
    EXPECT_FALSE(d.IsActive("Parent/HoldHint"));
}

TEST(GrownUpHold, OpensOnceAfterTwoSecondsHeldWhileTheRingFills) {
    Counts counts;
    Driver d = HoldFixture(counts);
    d.Frames(1);
    d.Press(*d.UiPointOf("Parent"));
    d.Advance(1);
    ASSERT_TRUE(d.IsActive("Parent/HoldRing"));
    const float fill = d.Find("Parent/HoldRing")->GetComponent<Sprite>()->fillAmount();
    EXPECT_NEAR(fill, 0.5f, 0.05f);
    EXPECT_EQ(counts.held, 0);
    d.Advance(1.1);
    EXPECT_EQ(counts.held, 1);
    EXPECT_FALSE(d.IsActive("Parent/HoldRing"));
    d.Advance(2);
    d.Release();
    // Holding on and letting go after it opened neither opens it again nor counts as a tap.
    EXPECT_EQ(counts.held, 1);
    EXPECT_EQ(counts.plainTaps, 0);
}

TEST(GrownUpHold, LettingGoEarlyEmptiesTheRingAndTheNextHoldStartsAfresh) {
    Counts counts;
    Driver d = HoldFixture(counts);
    d.Frames(1);
    const Vec2 at = *d.UiPointOf("Parent");
    d.Press(at);
    d.Advance(1.5);
    d.Release();
    EXPECT_EQ(counts.held, 0);
    EXPECT_EQ(counts.plainTaps, 1);
    EXPECT_FALSE(d.IsActive("Parent/HoldRing"));
    d.Press(at);
    d.Advance(1.5);
    EXPECT_EQ(counts.held, 0);
    d.Advance(0.6);
    EXPECT_EQ(counts.held, 1);
}

}  // namespace
}  // namespace meadow::testing
