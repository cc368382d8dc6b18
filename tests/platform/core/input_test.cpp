#include <gtest/gtest.h>

#include "platform/core/input.h"

namespace meadow {
namespace {

TEST(Input, TheMouseMovingWithNoButtonLeavesThePointerWhereItWasLastPressed) {
    Input input;
    input.PushPointerDown({100, 200});
    input.BeginFrame();
    input.PushPointerUp({110, 210});
    input.BeginFrame();
    input.PushPointerMove({600, 50});
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), (Vec2{110, 210}));
}

TEST(Input, APressAndAReleaseInOneBatchLandInSeparateFrames) {
    Input input;
    input.PushPointerDown({10, 10});
    input.PushPointerMove({20, 20});
    input.PushPointerUp({30, 30});
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{20, 20}));
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{30, 30}));
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerUp());
}

TEST(Input, ASecondFingerDoesNotMoveThePrimaryPointer) {
    Input input;
    input.PushPointerDown({10, 10});
    input.BeginFrame();
    input.PushPointerDown({500, 500});
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 10}));
}

TEST(Input, TheBackKeyCountsOncePerFrame) {
    Input input;
    input.PushBack();
    input.PushBack();
    input.BeginFrame();
    EXPECT_TRUE(input.GetBackKeyDown());
    input.BeginFrame();
    EXPECT_TRUE(input.GetBackKeyDown());
    input.BeginFrame();
    EXPECT_FALSE(input.GetBackKeyDown());
}

}  // namespace
}  // namespace meadow
