/*
 * Checks how a sprite is played through the atlas images whose names share a prefix. The fixture
 * installs a small atlas, then adds the animation to a sprite and gives it the prefix, which picks
 * the frames and shows the first one. Each test then steps the world and reads the sprite's
 * current name to see which frame is up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/sprite.h"
#include "platform/ui/sprite_animation.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

class SpriteAnimationTest : public testing::UITest {
protected:
    SpriteAnimationTest() {
        // Each image has its own size, so a sprite's width tells which frame it snapped to.
        // "animation10" comes before "animation3" as text but after it as a number, and two names
        // lie outside the prefix.
        SpriteAtlas::Install(world, std::make_shared<testing::FakeAtlas>(std::map<std::string, Vec2>{
                                        {"animation1", {10, 10}},
                                        {"animation2", {20, 20}},
                                        {"animation10", {30, 30}},
                                        {"animation3", {40, 40}},
                                        {"anim_other", {50, 50}},
                                        {"walk1", {60, 60}}}));
        animation = sprite.gameObject().AddComponent<SpriteAnimation>();
        // A frame lasts 0.1 s, which is six steps of 1/60 s.
        animation->framesPerSecond = 10;
        animation->SetNamePrefix("animation");
    }
    // Member initializers run before the constructor body, so the sprite exists when the body adds
    // the animation to it.
    Sprite& sprite = Add<Sprite>("dice");
    SpriteAnimation* animation = nullptr;
};

TEST_F(SpriteAnimationTest, FramesArePrefixedSpritesInNumberOrder) {
    EXPECT_EQ(animation->frames(), (std::vector<std::string>{"animation1", "animation2", "animation3", "animation10"}));
    EXPECT_EQ(sprite.spriteName(), "animation1");
    EXPECT_EQ(sprite.width(), 10);  // snapped to the frame's size
}

TEST_F(SpriteAnimationTest, LoopingPlaysAtItsRateAndWrapsEvenWhenGameTimeIsPaused) {
    world.time().SetTimeScale(0);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Only changes are noted: 60 steps hold ten changes, which with the first image make
        // eleven entries.
        if (shown.empty() || shown.back() != sprite.spriteName()) shown.push_back(sprite.spriteName());
    }
    // 10 frames per second over one second: the four frames go round two and a half times.
    EXPECT_EQ(shown, (std::vector<std::string>{"animation1", "animation2", "animation3", "animation10", "animation1",
                                               "animation2", "animation3", "animation10", "animation1", "animation2",
                                               "animation3"}));
}

TEST_F(SpriteAnimationTest, OnceStopsOnTheLastFrameAndReportsIt) {
    animation->loop = false;
    int finished = 0;
    animation->onFinished.Add([&] { ++finished; });
    // Four frames take 0.4 s, so the rest of the second would reveal a wrap or a second report.
    Seconds(1);
    EXPECT_EQ(sprite.spriteName(), "animation10");
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(finished, 1);
    animation->ResetToBeginning();
    animation->Play();
    // No step has passed since the reset, so the first frame must be shown at once.
    EXPECT_EQ(sprite.spriteName(), "animation1");
    Seconds(0.1);
    EXPECT_EQ(sprite.spriteName(), "animation2");
}

TEST_F(SpriteAnimationTest, SwitchedOffItHoldsItsFrame) {
    Seconds(0.1);
    animation->SetEnabled(false);
    Seconds(1);
    EXPECT_EQ(sprite.spriteName(), "animation2");
}

}  // namespace
}  // namespace meadow
