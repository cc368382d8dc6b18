/*
 * Checks the hint that runs while a rolled colour waits for a tap: pieces wobble, a pointer
 * appears, the player's panel pulses, and it all repeats until someone taps. Both tests start from
 * ToTheFirstRoll, which returns the moment the colour showed, and measure each stage from it.
 * Effects are read from the scale of objects and from whether they are active.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/memory/memory_driver.h"

namespace meadow::testing {
namespace {

// Counts the pieces drawn larger than their normal size; the margin of 0.001 keeps rounding from
// counting as a wobble.
int WobblingPieces(Driver& d) {
    int count = 0;
    for (int i = 0; i < 25; ++i) count += d.LocalScale(PointName(i) + "/ChessPiece")->x > 1.001f ? 1 : 0;
    return count;
}

float PanelScale(Driver& d, const std::string& panel) { return d.LocalScale(panel)->x; }

// Two children, the first one has rolled; returns when the colour showed.
double ToTheFirstRoll(Driver& d, std::string& panel) {
    const double p = ChoosePlayers(d, 2);
    d.Advance(p + kFirstTurn + kStep - d.Now());
    panel = TurnPanel(d);
    EXPECT_TRUE(d.Tap(panel + "/Button")) << d.lastError();
    // Waits frame by frame so that the returned time is the first frame in which the board takes
    // taps. The limit of 60 frames ends the wait if that never happens.
    for (int frames = 0; frames < 60 && !Board(d).bTouchEnable; ++frames) d.Frames(1);
    return d.Now();
}

TEST(BoardHint, WhileNobodyTapsPiecesWobbleThenThePointerShowsThenThePanelPulsesEverySixAndAHalfSeconds) {
    Driver d(MemoryAt("ChessInGame"));
    std::string panel;
    const double r = ToTheFirstRoll(d, panel);
    // The second round counts from r + 6.5, when the first pulse starts. Its wobble therefore
    // begins after r + 9.5, while the first pulse is over by r + 8.
    for (double round : {0.0, 6.5}) {
        SCOPED_TRACE(round);
        const double h = r + round;
        d.Advance(h + 3 - kStep - d.Now());
        EXPECT_EQ(WobblingPieces(d), 0);
        EXPECT_FALSE(d.IsActive("TapOnBoardArrow"));
        // Half the pieces (12 of 25) wobble, starting 0.2 to 0.4 s after the hint begins and all
        // together for a moment.
        int most = 0;
        // The pieces do not start together, so the largest number seen in any one frame is kept.
        for (int frames = 0; frames < 60; ++frames) {
            d.Frames(1);
            most = std::max(most, WobblingPieces(d));
        }
        EXPECT_EQ(most, 12);
        d.Advance(h + 5 - kStep - d.Now());
        EXPECT_EQ(WobblingPieces(d), 0);
        EXPECT_FALSE(d.IsActive("TapOnBoardArrow"));
        d.Advance(2 * kStep);
        EXPECT_TRUE(d.IsActive("TapOnBoardArrow"));
        EXPECT_FLOAT_EQ(PanelScale(d, panel), 1);
        d.Advance(h + 6.5 - kStep - d.Now());
        EXPECT_TRUE(d.IsActive("TapOnBoardArrow"));
        d.Advance(0.15);
        EXPECT_FALSE(d.IsActive("TapOnBoardArrow"));
        EXPECT_GT(PanelScale(d, panel), 1.01f);
        d.Advance(h + 8 + kStep - d.Now());
        EXPECT_FLOAT_EQ(PanelScale(d, panel), 1);
        d.Advance(0.3);
        EXPECT_FLOAT_EQ(PanelScale(d, panel), 1);
    }
}

TEST(BoardHint, ATapEndsTheHintWhereverItIs) {
    Driver d(MemoryAt("ChessInGame"));
    std::string panel;
    const double r = ToTheFirstRoll(d, panel);
    // This is 0.3 s into the pulse, so the tap has to stop an animation halfway and bring the
    // panel back to scale 1.
    d.Advance(r + 6.8 - d.Now());
    ASSERT_GT(PanelScale(d, panel), 1.01f);
    ASSERT_TRUE(d.Tap(CoverOf(CoveredPointsOf(d, RolledCircle(d, panel)).front())));
    d.Frames(2);
    EXPECT_FLOAT_EQ(PanelScale(d, panel), 1);
    EXPECT_FALSE(d.IsActive("TapOnBoardArrow"));
    // No more rounds: the next would have wobbled at r + 9.5 s (the next player has not rolled).
    d.Advance(r + 9.4 - d.Now());
    for (int frames = 0; frames < 40; ++frames) {
        d.Frames(1);
        EXPECT_EQ(WobblingPieces(d), 0);
    }
    EXPECT_FLOAT_EQ(PanelScale(d, panel), 1);
}

}  // namespace
}  // namespace meadow::testing
