#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/ui/sprite.h"
#include "platform/ui/sprite_animation.h"
#include "platform/ui/tween/tween_position.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

// What a windowed main loop that sleeps while nothing moves is told by the UI.
class IdleWakeTest : public testing::UITest {};

TEST_F(IdleWakeTest, APlayingTweenKeepsTheLoopAwakeUntilItEnds) {
    Step(2);
    ASSERT_TRUE(std::isinf(world.SecondsUntilWake()));
    GameObject& thing = root.gameObject().AddChild("thing");
    TweenPosition::Begin(thing, 0.5f, {100, 0, 0});
    Step();
    EXPECT_EQ(world.SecondsUntilWake(), 0);
    Seconds(0.5);
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

TEST_F(IdleWakeTest, ATweenOfItsOwnRateWakesTheLoopAtThatRateAndStillMovesEveryFrame) {
    Step(2);
    GameObject& slow = root.gameObject().AddChild("slow");
    TweenPosition::Begin(slow, 1, {100, 0, 0})->stepsPerSecond = 20;
    Step();
    const double wake = world.SecondsUntilWake();
    EXPECT_GT(wake, 0.04);
    EXPECT_LE(wake, 0.05 + 1e-9);
    // A fixed-step run moves it every frame as before.
    const float before = slow.transform().localPosition().x;
    Step();
    EXPECT_GT(slow.transform().localPosition().x, before);
    // One tween of every frame keeps the loop awake.
    GameObject& quick = root.gameObject().AddChild("quick");
    TweenPosition::Begin(quick, 1, {100, 0, 0});
    Step();
    EXPECT_EQ(world.SecondsUntilWake(), 0);
    // A restarted tween moves every frame again unless given its rate anew.
    Seconds(1.1);
    TweenPosition::Begin(slow, 1, {0, 0, 0});
    Step();
    EXPECT_EQ(world.SecondsUntilWake(), 0);
}

TEST_F(IdleWakeTest, ASpriteAnimationWakesTheLoopForEachPicture) {
    SpriteAtlas::Install(world, std::make_shared<testing::FakeAtlas>(
                                    std::map<std::string, Vec2>{{"roll1", {10, 10}}, {"roll2", {10, 10}}}));
    Sprite& die = Add<Sprite>("die");
    auto* animation = die.gameObject().AddComponent<SpriteAnimation>();
    animation->framesPerSecond = 4;
    animation->SetNamePrefix("roll");
    Step(2);
    const double wake = world.SecondsUntilWake();
    EXPECT_GT(wake, 0);
    EXPECT_LE(wake, 0.25);
    Seconds(wake);
    EXPECT_EQ(die.spriteName(), "roll2");
    animation->Pause();
    Step();
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

}  // namespace
}  // namespace meadow
