/*
 * Checks how queued pointer and back key events are dealt out to frames. The Push calls only
 * queue; BeginFrame moves on to the next frame and takes from the queue what that frame may have,
 * and the getters then describe that frame until the next BeginFrame. A press is kept apart from
 * its own moves and release, so a quick tap is seen as down in one frame and up in the next. One
 * finger at most is the primary, and the getters without an index speak for it.
 */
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
    // The place kept is that of the release, (110, 210), not of the press; the later move with
    // nothing held is dropped.
    EXPECT_EQ(input.pointerPosition(), (Vec2{110, 210}));
}

TEST(Input, APressIsAFrameOfItsOwnWhereItWentDownAndItsMovesAndReleaseFollow) {
    Input input;
    input.PushPointerDown({10, 10});
    input.PushPointerMove({20, 20});
    input.PushPointerUp({30, 30});
    // Three events are waiting, but this frame takes the press alone and reports where it went
    // down.
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 10}));
    EXPECT_TRUE(input.HasPendingEvents());
    // The move and the release may share a frame, so the position goes straight to (30, 30) and
    // (20, 20) is not seen here.
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{30, 30}));
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST(Input, ASecondFingerDoesNotMoveThePrimaryPointer) {
    Input input;
    input.PushPointerDown({10, 10});
    input.BeginFrame();
    input.PushPointerDown({500, 500});
    input.BeginFrame();
    // The primary is still held, so this press neither counts as a new one nor moves the pointer
    // from (10, 10).
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 10}));
}

TEST(Input, FingersPressedTogetherLandTogetherAndTheFirstIsThePrimary) {
    Input input;
    input.PushPointerDown({10, 10}, 1);
    input.PushPointerDown({500, 500}, 2);
    input.PushPointerMove({520, 480}, 2);
    input.PushPointerUp({520, 480}, 2);
    input.PushPointerUp({15, 15}, 1);
    // Presses of different fingers may share a frame. Finger 2's move is already queued, yet its
    // position is still (500, 500), where it landed.
    input.BeginFrame();
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_TRUE(input.pointers()[0].down && input.pointers()[0].primary);
    EXPECT_TRUE(input.pointers()[1].down && !input.pointers()[1].primary);
    EXPECT_EQ(input.pointers()[1].position, (Vec2{500, 500}));
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_EQ(input.pointerPosition(), (Vec2{10, 10}));

    // Each finger's move and release wait for the frame after its press; all land in it, and the
    // second finger's move is not the primary's.
    input.BeginFrame();
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_TRUE(input.pointers()[0].up && input.pointers()[1].up);
    EXPECT_EQ(input.pointers()[1].position, (Vec2{520, 480}));
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.pointerPosition(), (Vec2{15, 15}));
    // A lifted finger is listed in its release frame and gone in the next.
    input.BeginFrame();
    EXPECT_FALSE(input.AnyPointer());
}

TEST(Input, AFingerStillDownWhenThePrimaryLiftsDoesNotBecomeThePrimary) {
    Input input;
    input.PushPointerDown({10, 10}, 1);
    input.PushPointerDown({200, 200}, 2);
    input.BeginFrame();
    input.PushPointerUp({10, 10}, 1);
    input.PushPointerDown({300, 300}, 3);  // waits: a new primary never goes down in the primary's release frame
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerUp());
    // Finger 2 is still down, but with the primary lifted the plain getters see nothing held.
    EXPECT_FALSE(input.GetPointer());
    input.PushPointerMove({250, 250}, 2);
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerDown());  // finger 3, not the held finger 2
    EXPECT_EQ(input.pointerPosition(), (Vec2{300, 300}));
    // Finger 1 has dropped out of the list; finger 2 keeps its place ahead of finger 3, so the
    // primary need not be first.
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_FALSE(input.pointers()[0].primary);
    EXPECT_EQ(input.pointers()[0].position, (Vec2{250, 250}));
    EXPECT_TRUE(input.pointers()[1].primary);
}

TEST(Input, TheBackKeyCountsOncePerFrame) {
    Input input;
    input.PushBack();
    input.PushBack();
    input.BeginFrame();
    EXPECT_TRUE(input.GetBackKeyDown());
    // Two pushes queued together are spread over two frames, not merged into one, so the key is
    // down again here and up in the third.
    input.BeginFrame();
    EXPECT_TRUE(input.GetBackKeyDown());
    input.BeginFrame();
    EXPECT_FALSE(input.GetBackKeyDown());
}

}  // namespace
}  // namespace meadow
