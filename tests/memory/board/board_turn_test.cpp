/*
 * Follows single turns of the board game step by step, both a child's and the computer's: the
 * roll, the die, the pick, the check and the token's flight. Two helpers bring a game to the start
 * of the turn in question. From there the tests measure from the tap, from the start of the check
 * or from the start of the computer's turn, and look at the scene just before and just after a
 * change is due. Sounds serve as time stamps, because the driver keeps the game time at which each
 * one was played.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/settings.h"
#include "memory/board/board_colours.h"
#include "platform/physics/collider.h"
#include "tests/memory/memory_driver.h"

namespace meadow::testing {
namespace {

int TimesHeardSince(const Driver& d, std::string_view clip, double since) {
    int count = 0;
    for (const auto& sound : d.HeardSince(since)) count += sound.path == clip ? 1 : 0;
    return count;
}

// Gives the game time of the first matching sound, or nullopt if there is none. The callers that
// dereference it at once depend on the sound having been played.
std::optional<double> FirstHeardSince(const Driver& d, std::string_view clip, double since) {
    for (const auto& sound : d.HeardSince(since))
        if (sound.path == clip) return sound.gameTime;
    return std::nullopt;
}

// A button without a collider counts as not taking taps, but the button itself must exist, because
// the result of Find is used directly.
bool PanelTakesTaps(Driver& d, const std::string& panel) {
    auto* collider = d.Find(panel + "/Button")->GetComponent<BoxCollider>();
    return collider && collider->enabled();
}

// A game of two children, played until the first turn has begun.
void ToFirstTurnOfTwoChildren(Driver& d) {
    const double p = ChoosePlayers(d, 2);
    d.Advance(p + kFirstTurn + kStep - d.Now());
}

// A game against the computer, played (the child finding) until the computer's turn has just
// begun. Returns when it began.
double ToComputersTurn(Driver& d) {
    const double p = ChoosePlayers(d, 1);
    // Stops just short of the first turn, when SelectedPlayer is already set. If the computer is
    // to begin, the loop below can then catch the very frame in which its turn starts.
    d.Advance(p + kFirstTurn - 2 * kStep - d.Now());
    ChessManagesScript& board = Board(d);
    if (!board.SelectedPlayer->isAI) {
        d.Advance(3 * kStep);
        const std::string panel = TurnPanel(d);
        EXPECT_TRUE(d.Tap(panel + "/Button")) << d.lastError();
        d.Advance(kRollShows + 2 * kStep);
        // Taps a piece of the rolled colour, so the child finds and the computer has its full turn
        // next.
        EXPECT_TRUE(d.Tap(CoverOf(CoveredPointsOf(d, RolledCircle(d, panel)).front()))) << d.lastError();
    }
    // SelectedPlayer can name the computer before its turn has visibly begun, so the highlighter
    // must be active too. The limit is 600 frames.
    for (int frames = 0; frames < 60 * 10 && !(board.SelectedPlayer->isAI && d.IsActive(TurnPanel(d) + "/HighLighter"));
         ++frames)
        d.Frames(1);
    EXPECT_TRUE(board.SelectedPlayer->isAI);
    return d.Now();
}

TEST(BoardTurn, AChildRollsOnceByTappingTheirPanelAndSeesTheColourSixTenthsLater) {
    Driver d(MemoryAt("ChessInGame"));
    ToFirstTurnOfTwoChildren(d);
    const std::string panel = TurnPanel(d);
    EXPECT_TRUE(d.IsActive(panel + "/Arrow"));
    EXPECT_TRUE(d.IsActive(panel + "/Dice"));
    EXPECT_FALSE(d.IsActive(panel + "/ColorBg"));
    EXPECT_TRUE(PanelTakesTaps(d, panel));
    EXPECT_FALSE(Board(d).bTouchEnable);

    // Two times are kept: before the tap to search for its sound, and after it to measure when the
    // die shows.
    const double before = d.Now();
    ASSERT_TRUE(d.Tap(panel + "/Button"));
    const double tap = d.Now();
    EXPECT_TRUE(d.Heard(kRollEffect, before));
    // The panel stops taking taps at the tap, before the die shows.
    EXPECT_FALSE(PanelTakesTaps(d, panel));
    EXPECT_FALSE(d.IsActive(panel + "/Arrow"));
    EXPECT_FALSE(d.IsActive(panel + "/Dice"));
    // A second tap while the die is rolling. The single roll sound counted below proves that it
    // was ignored.
    d.Tap(panel + "/Button");
    d.Advance(tap + kRollShows - 2 * kStep - d.Now());
    EXPECT_TRUE(d.IsActive(panel + "/DiceAnimationParent"));
    EXPECT_FALSE(d.IsActive(panel + "/ColorBg"));
    EXPECT_FALSE(Board(d).bTouchEnable);
    d.Advance(4 * kStep);
    EXPECT_FALSE(d.IsActive(panel + "/DiceAnimationParent"));
    EXPECT_TRUE(d.IsActive(panel + "/ColorBg"));
    EXPECT_TRUE(Board(d).bTouchEnable);
    EXPECT_EQ(TimesHeardSince(d, kRollEffect, before), 1);
    // The die shows the colour the board asks for, from what is left.
    EXPECT_FALSE(CoveredPointsOf(d, RolledCircle(d, panel)).empty());
    // The board's SelectedColor and the sprite on the panel must name the same colour, or a
    // correct tap would be judged wrong.
    EXPECT_EQ(std::string(FindBoardColour(Board(d).SelectedColor)->dieSprite), d.SpriteName(panel + "/ColorBg"));
}

TEST(BoardTurn, TheCheckShowsTheColourThenJudgesAndTheTokenFliesIntoTheCount) {
    Driver d(MemoryAt("ChessInGame"));
    ToFirstTurnOfTwoChildren(d);
    const std::string panel = TurnPanel(d);
    // Kept because SelectedPlayer moves on to the other child once the check is over.
    PlayerScript* player = Board(d).SelectedPlayer;
    ASSERT_TRUE(d.Tap(panel + "/Button"));
    d.Advance(kRollShows + 2 * kStep);
    const int point = CoveredPointsOf(d, RolledCircle(d, panel)).front();

    const double before = d.Now();
    ASSERT_TRUE(d.Tap(CoverOf(point)));
    EXPECT_TRUE(d.Heard(kTapEffect, before));
    EXPECT_FALSE(Board(d).bTouchEnable);
    // The check starts a frame after the tap.
    d.Frames(1);
    // All later times in this test count from the start of the check: the colour shows at 0.65,
    // the verdict sounds at 1.65, and the result is in place by 1.85.
    const double c = d.Now();
    EXPECT_NEAR(*FirstHeardSince(d, kMoveEffect, before), c, 1e-6);
    // With its collider off, the piece cannot be tapped again while it is being checked.
    EXPECT_FALSE(d.Find(CoverOf(point))->GetComponent<BoxCollider>()->enabled());

    d.Advance(c + 0.65 - kStep - d.Now());
    EXPECT_TRUE(d.IsActive(CoverOf(point)));
    d.Advance(2 * kStep);
    EXPECT_FALSE(d.IsActive(CoverOf(point)));
    EXPECT_TRUE(d.IsActive(CircleOf(point)));
    EXPECT_TRUE(d.IsActive("TokenParent/Token"));
    d.Advance(0.7);
    EXPECT_NEAR(d.LocalScale("TokenParent/Token")->x, 1, 1e-3);
    EXPECT_GT(*d.Alpha("TokenGlow"), 0.85f);

    d.Advance(c + 1.65 + 2 * kStep - d.Now());
    EXPECT_NEAR(*FirstHeardSince(d, kRightEffect, c), c + 1.65, 2 * kStep);
    EXPECT_FALSE(d.Heard(kWrongEffect, c));
    // The colour is taken out as soon as the verdict falls, before the token starts to fly: 25 - 1
    // = 24.
    EXPECT_EQ(Settings::get().arrColors.size(), 24u);

    d.Advance(c + 1.85 + 2 * kStep - d.Now());
    // Found: the piece shows its empty place and the token flies into the player's count.
    EXPECT_EQ(d.SpriteName(CircleOf(point)), "colour-circle-m-t");
    EXPECT_FALSE(d.IsActive(CoverOf(point)));
    EXPECT_TRUE(d.IsActive(panel + "/Count/Token"));
    EXPECT_TRUE(d.Heard(kCollectEffect, c));
    EXPECT_EQ(player->iChessCount, 1);
    // The find is already counted, yet the turn does not pass on until the whole check has run.
    EXPECT_EQ(Board(d).SelectedPlayer, player);

    d.Advance(c + kCheckLasts + 2 * kStep - d.Now());
    EXPECT_NE(Board(d).SelectedPlayer, player);
    EXPECT_FALSE(d.IsActive(panel + "/ColorBg"));
    EXPECT_FALSE(d.IsActive(panel + "/HighLighter"));
    // iChessCount was 1 before the token landed. The label is read only after the flight, when the
    // flying token has also been removed from under it.
    d.Advance(0.5);
    EXPECT_EQ(d.Text(panel + "/Count"), "1");
    EXPECT_EQ(d.Find(panel + "/Count/Token"), nullptr);
    EXPECT_EQ(Board(d).listChessPiece.size(), 24u);
}

TEST(BoardTurn, TheSameWrongPieceIsAcceptedTwiceAndItsTokenGoesBackOntoIt) {
    Driver d(MemoryAt("ChessInGame"));
    ToFirstTurnOfTwoChildren(d);
    // Stays -1 until the first turn picks a piece. Both turns tap that same piece, so the second
    // tap comes from the other child.
    int missed = -1;
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        const std::string panel = TurnPanel(d);
        ASSERT_TRUE(d.Tap(panel + "/Button"));
        d.Advance(kRollShows + 2 * kStep);
        const std::string rolled = RolledCircle(d, panel);
        // Takes the first covered piece whose colour differs from the die, which makes the first
        // turn a certain miss.
        if (missed < 0)
            for (int i : CoveredPoints(d))
                if (d.SpriteName(CircleOf(i)) != rolled) {
                    missed = i;
                    break;
                }
        // The second roll may happen to show this piece's colour. The tap is then a find, and the
        // checks for a miss further down do not apply.
        const bool wrong = d.SpriteName(CircleOf(missed)) != rolled;
        const double c = d.Now();
        ASSERT_TRUE(d.Tap(CoverOf(missed)));
        d.Advance(1.85 + 2 * kStep);
        EXPECT_TRUE(d.Heard(kMoveEffect, c));
        EXPECT_TRUE(d.Heard(wrong ? kWrongEffect : kRightEffect, c));
        if (!wrong) break;
        // Missed: covered again, and the token flies back onto the piece.
        EXPECT_TRUE(d.IsActive(CoverOf(missed)));
        EXPECT_FALSE(d.IsActive(CircleOf(missed)));
        EXPECT_TRUE(d.IsActive(CoverOf(missed) + "/Token"));
        // The collider is on again, otherwise the next child could not tap this piece.
        EXPECT_TRUE(d.Find(CoverOf(missed))->GetComponent<BoxCollider>()->enabled());
        d.Advance(0.5);
        EXPECT_EQ(d.Find(CoverOf(missed) + "/Token"), nullptr);
        // A miss takes no colour out, so all 25 remain for the die.
        EXPECT_EQ(Settings::get().arrColors.size(), 25u);
    }
}

TEST(BoardTurn, TheComputerRollsOnePointThreeSecondsIntoItsTurnAndPicksASecondLater) {
    Driver d(MemoryAt("ChessInGame"));
    const double t = ToComputersTurn(d);
    const std::string panel = TurnPanel(d);
    const std::string child = "BottomTable/1_ChessPlayer";
    // One step before the roll is due there must be no roll sound yet, and two steps later there
    // must be one.
    d.Advance(t + 1.3 - kStep - d.Now());
    EXPECT_FALSE(d.Heard(kRollEffect, t));
    // Its panel never invites a tap; the child's panel takes none either.
    EXPECT_FALSE(d.IsActive(panel + "/Arrow"));
    EXPECT_FALSE(PanelTakesTaps(d, panel));
    EXPECT_FALSE(PanelTakesTaps(d, child));
    d.Advance(2 * kStep);
    const double roll = *FirstHeardSince(d, kRollEffect, t);
    EXPECT_NEAR(roll, t + 1.3, 2 * kStep);
    d.Advance(kRollShows + 2 * kStep);
    EXPECT_TRUE(Board(d).bTouchEnable);

    // A child's tap on a piece in the computer's turn is not taken.
    const double tapped = d.Now();
    // Tap succeeds because it reaches the cover, but the board ignores it: no tap sound, and
    // bTouchEnable stays true for the computer's own pick.
    ASSERT_TRUE(d.Tap(CoverOf(CoveredPoints(d).front())));
    d.Tap(child + "/Button");
    EXPECT_FALSE(d.Heard(kTapEffect, tapped));
    EXPECT_FALSE(d.Heard(kRollEffect, tapped));
    EXPECT_TRUE(Board(d).bTouchEnable);

    d.Advance(roll + kRollShows + 1 + 3 * kStep - d.Now());
    const auto picked = FirstHeardSince(d, kMoveEffect, t);
    ASSERT_TRUE(picked);
    EXPECT_NEAR(*picked, roll + kRollShows + 1 + kStep, 3 * kStep);
    // A single move sound in the whole turn shows that the child's tap started no check of its
    // own.
    EXPECT_EQ(TimesHeardSince(d, kMoveEffect, t), 1);
}

TEST(BoardTurn, TheComputerNeverTapsDuringAChildsTurn) {
    Driver d(MemoryAt("ChessInGame"));
    ToComputersTurn(d);
    while (Board(d).SelectedPlayer->isAI) d.Frames(1);
    // Noted once the computer's turn has passed, so its own roll and pick lie before this time.
    const double childsTurn = d.Now();
    // Far longer than the computer needs for a roll and a pick, so a timer left over from its turn
    // would be heard. The turn must also stay with the child, however long they wait.
    d.Advance(12);
    EXPECT_FALSE(d.Heard(kMoveEffect, childsTurn));
    EXPECT_FALSE(d.Heard(kRollEffect, childsTurn));
    EXPECT_FALSE(Board(d).SelectedPlayer->isAI);
}

}  // namespace
}  // namespace meadow::testing
