/*
 * Checks what the back key does in each state of the board game, and what the pause screen does
 * and does not stop. The back key is tested through a table: each row brings a new game into one
 * situation, the key is pressed, one frame runs and the row checks the result. The pause tests
 * show that the game goes on behind the screen, that the screen shields the panels beneath it, and
 * where its two buttons lead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/memory/memory_driver.h"

namespace meadow::testing {
namespace {

void ToFirstTurn(Driver& d, int players) {
    const double p = ChoosePlayers(d, players);
    d.Advance(p + kFirstTurn + kStep - d.Now());
}

// One row of the back key table. An ASSERT that fails inside reach returns from that function
// only, so the key press and expect still run for the row.
struct BackKeyCase {
    const char* situation;
    std::function<void(Driver&)> reach;
    std::function<void(Driver&)> expect;  // after the back key and a frame
};

TEST(BoardBackKey, TheFirstMatchingRowOfTheTableActs) {
    const std::vector<BackKeyCase> cases = {
        {"how-to-play shown: closes it and the game goes on",
         [](Driver& d) {
             d.Frames(1);
             d.Tap("With2PlayerButton");
             d.Tap("PlayButton");
             ASSERT_TRUE(d.IsActive("HowToPlay"));
         },
         [](Driver& d) {
             EXPECT_FALSE(d.IsActive("HowToPlay"));
             EXPECT_TRUE(d.IsActive("CountDown"));
         }},
        {"choice shown: home at once", [](Driver& d) { d.Frames(1); },
         [](Driver& d) { EXPECT_EQ(d.world().sceneName(), "SplashScreen"); }},
        {"colour preview, no pause button yet: nothing",
         [](Driver& d) {
             ChoosePlayers(d, 2);
             // Three seconds in, the preview is still running; the pause button appears only with
             // the first turn.
             d.Advance(3);
         },
         [](Driver& d) {
             EXPECT_FALSE(d.IsActive("PauseScreen"));
             EXPECT_EQ(d.world().sceneName(), "ChessInGame");
         }},
        {"a turn: opens the pause screen", [](Driver& d) { ToFirstTurn(d, 2); },
         [](Driver& d) { EXPECT_TRUE(d.IsActive("PauseScreen")); }},
        {"the pause screen open: closes it",
         [](Driver& d) {
             ToFirstTurn(d, 2);
             ASSERT_TRUE(d.Tap("PauseButton"));
             ASSERT_TRUE(d.IsActive("PauseScreen"));
         },
         [](Driver& d) { EXPECT_FALSE(d.IsActive("PauseScreen")); }},
        {"game over, before the podium: nothing",
         [](Driver& d) {
             ToFirstTurn(d, 2);
             PlayToTheEnd(d);
             ASSERT_TRUE(Board(d).isGameOver);
             // The pause button is still there, so its absence cannot be the reason why the key
             // does nothing.
             ASSERT_TRUE(d.IsActive("PauseButton"));
         },
         [](Driver& d) {
             EXPECT_FALSE(d.IsActive("PauseScreen"));
             // Longer than the 0.3 s the podium takes to leave, so a delayed trip home would show
             // up here.
             d.Advance(0.5);
             EXPECT_EQ(d.world().sceneName(), "ChessInGame");
         }},
        {"podium shown: home after 0.3 s",
         [](Driver& d) {
             ToFirstTurn(d, 2);
             PlayToTheEnd(d);
             d.Advance(4);
             ASSERT_TRUE(d.IsActive("Podium"));
         },
         [](Driver& d) {
             // One frame after the key the board is still loaded, since the podium leaves only
             // after its delay.
             EXPECT_EQ(d.world().sceneName(), "ChessInGame");
             d.Advance(0.35);
             EXPECT_EQ(d.world().sceneName(), "SplashScreen");
         }},
    };
    for (const BackKeyCase& row : cases) {
        SCOPED_TRACE(row.situation);
        Driver d(MemoryAt("ChessInGame"));
        row.reach(d);
        d.Back();
        d.Frames(1);
        row.expect(d);
    }
}

TEST(BoardPause, ThePauseScreenStopsNothingTheComputerPlaysOnBehindIt) {
    Driver d(MemoryAt("ChessInGame"));
    ToFirstTurn(d, 1);
    while (!Board(d).SelectedPlayer->isAI) PlayTurn(d, true);
    // The loop above has the children find until it is the computer's turn, so the roll and the
    // pick heard from here on are the computer's.
    const double paused = d.Now();
    ASSERT_TRUE(d.Tap("PauseButton"));
    ASSERT_TRUE(d.IsActive("PauseScreen"));
    // The computer rolls about 1.3 s into its turn and picks a second after the die shows, so 4 s
    // covers both.
    d.Advance(4);
    EXPECT_TRUE(d.Heard(kRollEffect, paused));
    EXPECT_TRUE(d.Heard(kMoveEffect, paused));
    EXPECT_TRUE(d.IsActive("PauseScreen"));
}

TEST(BoardPause, PlayOnClosesThePauseAndHomeLeavesAtOnceBothWithTheTapSound) {
    for (const auto& [button, scene] : {std::pair{"ResumeButton", "ChessInGame"}, {"ExitButton", "SplashScreen"}}) {
        SCOPED_TRACE(button);
        Driver d(MemoryAt("ChessInGame"));
        ToFirstTurn(d, 2);
        ASSERT_TRUE(d.Tap("PauseButton"));
        // The children's panels are under the pause screen: no roll through it.
        d.Tap(TurnPanel(d) + "/Button");
        // Nobody has rolled yet in this game, so the search can start at time 0.
        EXPECT_FALSE(d.Heard(kRollEffect, 0));
        const double before = d.Now();
        ASSERT_TRUE(d.Tap(std::string("PauseScreen/Card/") + button));
        EXPECT_TRUE(d.Heard(kTapEffect, before));
        d.Frames(1);
        // ResumeButton stays on the board and ExitButton has gone to the splash screen; in either
        // case no pause screen is left active.
        EXPECT_EQ(d.world().sceneName(), scene);
        EXPECT_FALSE(d.IsActive("PauseScreen"));
    }
}

}  // namespace
}  // namespace meadow::testing
