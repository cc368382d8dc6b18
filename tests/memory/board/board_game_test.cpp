/*
 * Plays whole board games through a Driver and checks how they end: all 25 pieces found, crowns
 * handed out by token count, the podium filled in and left again. Each test loads the ChessInGame
 * scene, chooses a number of players, moves the clock to the first turn and takes turns until
 * isGameOver. The crown and podium tests share PlayATiedGame, which forces known final scores and
 * notes when the last check ended, because the times of the crowns and the podium are measured
 * from that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frame/settings.h"
#include "tests/memory/memory_driver.h"

namespace meadow::testing {
namespace {

int TokensOfAll(Driver& d) {
    int sum = 0;
    for (const PlayerScript* player : Board(d).Players) sum += player->iChessCount;
    return sum;
}

int TimesHeardInGame(const Driver& d, std::string_view clip) {
    int count = 0;
    for (const auto& sound : d.HeardSince(0)) count += sound.path == clip ? 1 : 0;
    return count;
}

TEST(BoardGame, TwentyFiveFindsEndTheGameAndTheDieOnlyShowsColoursStillOnTheBoard) {
    Driver d(MemoryAt("ChessInGame"));
    const double p = ChoosePlayers(d, 3);
    // ChoosePlayers returns the moment from which the opening is timed, and Advance takes a
    // duration, so the current time is subtracted to land one step after the first turn begins.
    d.Advance(p + kFirstTurn + kStep - d.Now());
    int turns = 0;
    // The cap of 60 turns keeps a game that never ends from hanging the test.
    while (!Board(d).isGameOver && turns < 60) {
        const std::string panel = TurnPanel(d);
        ASSERT_TRUE(d.Tap(panel + "/Button"));
        d.Advance(kRollShows + 2 * kStep);
        // Tapping a piece of the rolled colour makes each turn a find, so 25 pieces must take
        // exactly 25 turns. An empty list would mean that the die offered a colour with no covered
        // piece left, and front() below needs at least one entry.
        const std::vector<int> matching = CoveredPointsOf(d, RolledCircle(d, panel));
        ASSERT_FALSE(matching.empty()) << "the die shows " << RolledCircle(d, panel) << ", which is gone";
        ASSERT_TRUE(d.Tap(CoverOf(matching.front())));
        d.Advance(kCheckLasts + 2 * kStep);
        ++turns;
    }
    EXPECT_EQ(turns, 25);
    EXPECT_TRUE(Board(d).isGameOver);
    // Each find takes one entry out of arrColors and one out of listChessPiece, so both run empty
    // together with the last piece.
    EXPECT_TRUE(Settings::get().arrColors.empty());
    EXPECT_TRUE(Board(d).listChessPiece.empty());
    EXPECT_EQ(TokensOfAll(d), 25);
    EXPECT_EQ(TimesHeardInGame(d, kRightEffect), 25);
    EXPECT_EQ(TimesHeardInGame(d, kWrongEffect), 0);
    for (int i = 0; i < 25; ++i) {
        EXPECT_FALSE(d.IsActive(CoverOf(i))) << i;
        EXPECT_EQ(d.SpriteName(CircleOf(i)), "colour-circle-m-t") << i;
    }
    // Nobody is asked to roll again.
    d.Advance(3);
    for (const PlayerScript* player : Board(d).Players) EXPECT_FALSE(player->m_HighLighter->activeSelf());
}

TEST(BoardGame, AGameAgainstTheComputerEndsWithEveryPieceFoundToo) {
    Driver d(MemoryAt("ChessInGame"));
    const double p = ChoosePlayers(d, 1);
    d.Advance(p + kFirstTurn + kStep - d.Now());
    PlayToTheEnd(d);
    ASSERT_TRUE(Board(d).isGameOver);
    EXPECT_EQ(TokensOfAll(d), 25);
    EXPECT_EQ(TimesHeardInGame(d, kRightEffect), 25);
    // The computer's memory must not keep pieces that have already been found.
    EXPECT_TRUE(Board(d).listAIMemory.empty());
}

// Three children. The first to play misses on their first two turns and then finds every time, as
// do the other two, who finish level: 7, 9 and 9 tokens.
struct TiedGame {
    std::vector<PlayerScript*> turnOrder;
    PlayerScript* starter = nullptr;
    double lastCheckEnded = 0;
};

// The starter misses in rounds one and two while the others find, which makes 4 finds. The
// remaining 21 pieces last exactly seven rounds of three, so the starter ends with 7 and the
// others with 2 + 7 = 9, after 27 turns.
TiedGame PlayATiedGame(Driver& d) {
    TiedGame game;
    const double p = ChoosePlayers(d, 3);
    d.Advance(p + kFirstTurn + kStep - d.Now());
    game.turnOrder = Board(d).Players;
    game.starter = Board(d).SelectedPlayer;
    int startersMisses = 0;
    for (int turns = 0; turns < 60 && !Board(d).isGameOver; ++turns) {
        const bool miss = Board(d).SelectedPlayer == game.starter && startersMisses < 2;
        startersMisses += miss ? 1 : 0;
        PlayTurn(d, !miss);
        // PlayTurn leaves the clock two steps past the end of the check, so they are taken off
        // again.
        if (Board(d).isGameOver) game.lastCheckEnded = d.Now() - 2 * kStep;
    }
    return game;
}

TEST(BoardGame, CrownsComeOneEveryHalfSecondByTokensWithEqualCountsInTurnOrderThenThePodium) {
    Driver d(MemoryAt("ChessInGame"));
    const TiedGame game = PlayATiedGame(d);
    ASSERT_TRUE(Board(d).isGameOver);
    // Maps a token count to the number of players who have it.
    std::map<int, int> playersWithCount;
    for (const PlayerScript* player : game.turnOrder) ++playersWithCount[player->iChessCount];
    ASSERT_EQ(playersWithCount, (std::map<int, int>{{7, 1}, {9, 2}}));

    // Best first; the two with 9 in the order they sit in turn.
    std::vector<PlayerScript*> expected;
    for (PlayerScript* player : game.turnOrder)
        if (player->iChessCount == 9) expected.push_back(player);
    expected.push_back(game.starter);

    const double e = game.lastCheckEnded;
    for (std::size_t rank = 0; rank < expected.size(); ++rank) {
        // Rank 0 is due at e + 1, rank 1 at e + 1.5 and rank 2 at e + 2. Each crown is looked for
        // three steps before and three steps after its time.
        const double shows = e + 1 + 0.5 * static_cast<double>(rank);
        d.Advance(shows - 3 * kStep - d.Now());
        EXPECT_FALSE(expected[rank]->m_Crown->gameObject().activeSelf()) << rank;
        d.Advance(6 * kStep);
        EXPECT_TRUE(expected[rank]->m_Crown->gameObject().activeSelf()) << rank;
        EXPECT_EQ(expected[rank]->m_Crown->spriteName(), "Frist_" + std::to_string(rank + 1));
        EXPECT_EQ(expected[rank]->lbl_Rank->text(), std::to_string(rank + 1));
        EXPECT_NE(expected[rank]->m_Crown->gameObject().transform().Find("fx_stars"), nullptr);
    }
    // The third crown comes at e + 2, so the podium is due one second later, at e + 3.
    const double lastCrown = e + 1 + 0.5 * 2;
    d.Advance(lastCrown + 1 - 3 * kStep - d.Now());
    EXPECT_FALSE(d.IsActive("Podium"));
    const double before = d.Now();
    d.Advance(6 * kStep);
    ASSERT_TRUE(d.IsActive("Podium"));
    EXPECT_TRUE(d.Heard(kWinEffect, before));

    for (std::size_t rank = 0; rank < expected.size(); ++rank) {
        const std::string row = "PodiumTable/PodiumRow_" + std::to_string(rank + 1);
        EXPECT_EQ(d.Text(row + "/Name"), expected[rank]->lbl_Name->text());
        EXPECT_EQ(d.SpriteName(row + "/Avatar"), expected[rank]->spr_Avatar->spriteName());
        EXPECT_EQ(d.Text(row + "/Status"), std::to_string(expected[rank]->iChessCount) + " tokens");
        EXPECT_EQ(d.SpriteName(row + "/Medal"), "Frist_" + std::to_string(rank + 1));
    }
    EXPECT_EQ(d.Find("PodiumTable/PodiumRow_4"), nullptr);
    // The rows read from the top down.
    EXPECT_GT(d.LocalPosition("PodiumTable/PodiumRow_1")->y, d.LocalPosition("PodiumTable/PodiumRow_2")->y);
}

TEST(BoardGame, ThePodiumLeavesForHomeOrForAnotherGameAfterThreeTenths) {
    for (const auto& [button, scene] : {std::pair{"HomeButton", "SplashScreen"}, {"ReplayButton", "ChessInGame"}}) {
        SCOPED_TRACE(button);
        Driver d(MemoryAt("ChessInGame"));
        PlayATiedGame(d);
        // With three players the podium opens 3 s after the last check, so 4 s is enough.
        d.Advance(4);
        ASSERT_TRUE(d.IsActive("Podium"));
        const double before = d.Now();
        ASSERT_TRUE(d.Tap(std::string("Podium/Card/") + button));
        EXPECT_TRUE(d.Heard(kTapEffect, before));
        d.Advance(0.3 - 3 * kStep);
        EXPECT_TRUE(d.IsActive("Podium"));
        d.Advance(3 * kStep);
        // One more frame lets the scene change take effect once the 0.3 s have passed.
        d.Frames(1);
        EXPECT_EQ(d.world().sceneName(), scene);
    }
}

}  // namespace
}  // namespace meadow::testing
