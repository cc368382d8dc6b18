/*
 * Checks the board from the moment its scene loads until the first turn: the choice of players,
 * the how-to-play panel, the colour preview under the countdown, and who sits where with which
 * name and picture. The tests drive the real buttons and read the scene's objects, the board's
 * lists and Settings. Preview times count from the value ChoosePlayers returns, and most are
 * checked just before and just after they are due. Choices, names and avatars pass through
 * Settings, so a test that needs stored names sets them before the players are chosen.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frame/settings.h"
#include "memory/board/choose_player.h"
#include "platform/ui/widget.h"
#include "tests/memory/memory_driver.h"

namespace meadow::testing {
namespace {

Color TintOf(Driver& d, std::string_view path) { return ComponentAt<Widget>(d, path).color; }

constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};

TEST(BoardOpening, TwentyFiveUniquelyNamedPointsEachHoldACoveredPieceUnderTheChoice) {
    Driver d(MemoryAt("ChessInGame"));
    d.Frames(2);
    std::set<std::string> names;
    for (GameObject* point : Board(d).arrPoints) {
        names.insert(point->name());
        ASSERT_EQ(point->children().size(), 1u);
        EXPECT_EQ(point->children().front()->name(), "ChessPiece");
    }
    // Equal names would collapse in the set, so a size of 25 proves that they are unique. The
    // other tests find points by name and depend on this.
    EXPECT_EQ(names.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(d.IsActive(CoverOf(i)));
        EXPECT_FALSE(d.IsActive(CircleOf(i)));
    }
    EXPECT_TRUE(d.IsActive("ChoosePlayer"));
    EXPECT_FALSE(d.IsActive("PauseButton"));
    EXPECT_FALSE(d.IsActive("CountDown"));
    EXPECT_EQ(Board(d).listChessPiece.size(), 25u);
}

TEST(BoardOpening, PlayStaysGrayAndDeafUntilAChoiceAndOnlyTheLastChoiceIsTicked) {
    Driver d(MemoryAt("ChessInGame"));
    // Stores a choice before the first frames run, so that the reset to 0 below can be seen.
    Settings::get().iNoUserPlayed(3);
    d.Frames(2);
    // Showing the choice forgets the stored one.
    EXPECT_EQ(Settings::get().iNoUserPlayed(), 0);
    EXPECT_EQ(TintOf(d, "ChoosePlayer/Card/PlayButton"), kGray);
    EXPECT_EQ(TintOf(d, "ChoosePlayer/Card/PlayButton/Label"), kGray);
    // The result of this tap is not checked; what counts is that the choice is still open a second
    // later.
    d.Tap("PlayButton");
    d.Advance(1);
    EXPECT_TRUE(d.IsActive("ChoosePlayer"));
    EXPECT_FALSE(d.IsActive("HowToPlay"));

    // Taken after the tap on the gray button, so that the sounds counted below come only from the
    // two choices.
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("With3PlayerButton"));
    ASSERT_TRUE(d.Tap("With2PlayerButton"));
    EXPECT_EQ(Settings::get().iNoUserPlayed(), 2);
    EXPECT_EQ(d.SpriteName("With2PlayerButton/CheckBox"), "checked_checkbox");
    for (int players : {1, 3, 4}) EXPECT_EQ(d.SpriteName(ChoiceButton(players) + "/CheckBox"), "unchecked_checkbox");
    EXPECT_EQ(TintOf(d, "ChoosePlayer/Card/PlayButton"), Color::White());
    int taps = 0;
    for (const auto& heard : d.HeardSince(before)) taps += heard.path == kTapEffect ? 1 : 0;
    EXPECT_EQ(taps, 2);

    ASSERT_TRUE(d.Tap("PlayButton"));
    EXPECT_FALSE(d.IsActive("ChoosePlayer"));
    EXPECT_TRUE(d.IsActive("HowToPlay"));
}

TEST(BoardOpening, TheChoiceClosesHomeAtOnceByItsButtonAndByTheBackKey) {
    // Leaving changes the scene, so each way out gets a driver of its own.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        Driver d(MemoryAt("ChessInGame"));
        d.Frames(2);
        const double before = d.Now();
        if (byBackKey)
            d.Back();
        else
            ASSERT_TRUE(d.Tap("ChoosePlayer/Card/CloseButton"));
        d.Frames(1);
        EXPECT_EQ(d.world().sceneName(), "SplashScreen");
        EXPECT_TRUE(d.Heard(kTapEffect, before));
    }
}

TEST(BoardOpening, HowToPlayShowsBeforeTheFirstBoardGameOfARunOnly) {
    Driver d(MemoryAt("ChessInGame"));
    d.Frames(2);
    ASSERT_TRUE(d.Tap("With2PlayerButton"));
    ASSERT_TRUE(d.Tap("PlayButton"));
    ASSERT_TRUE(d.IsActive("HowToPlay"));
    // The game waits for the panel.
    d.Advance(3);
    EXPECT_FALSE(d.IsActive("CountDown"));
    EXPECT_TRUE(Board(d).Players.empty());
    // Taken before the back key so that the tap sound it makes falls into the window. The players
    // and the countdown are checked without a frame in between: closing the panel starts the game
    // within the same call.
    const double closed = d.Now();
    d.Back();
    EXPECT_FALSE(d.IsActive("HowToPlay"));
    EXPECT_TRUE(d.Heard(kTapEffect, closed));
    EXPECT_EQ(Board(d).Players.size(), 2u);
    EXPECT_TRUE(d.IsActive("CountDown"));

    // The same run, the board again: straight to the preview.
    d.world().LoadSceneNow("ChessInGame");
    d.Frames(2);
    ASSERT_TRUE(d.Tap("With2PlayerButton"));
    ASSERT_TRUE(d.Tap("PlayButton"));
    EXPECT_FALSE(d.IsActive("HowToPlay"));
    EXPECT_TRUE(d.IsActive("CountDown"));
}

TEST(BoardOpening, TheColoursShowOneByOneUnderTheCountdownAndAreCoveredAgainAtSixPointThree) {
    Driver d(MemoryAt("ChessInGame"));
    const double p = ChoosePlayers(d, 2);
    // A cover at rest has y = 0, and any height above that means it is raised off its colour.
    auto lifted = [&](int i) { return d.LocalPosition(CoverOf(i))->y > 0; };

    d.Advance(kFirstPieceShown - kStep - (d.Now() - p));
    EXPECT_FALSE(d.IsActive(CircleOf(0)));
    EXPECT_TRUE(d.IsActive("CountDown"));
    EXPECT_EQ(d.Text("CountDown"), "");
    d.Advance(2 * kStep);
    EXPECT_TRUE(d.IsActive(CircleOf(0)));
    EXPECT_TRUE(lifted(0));
    EXPECT_FALSE(d.IsActive(CircleOf(1)));

    d.Advance(p + kLastPieceShown - kStep - d.Now());
    EXPECT_FALSE(d.IsActive(CircleOf(24)));
    d.Advance(2 * kStep);
    EXPECT_TRUE(d.IsActive(CircleOf(24)));
    // The first colour has faded in; the cover is lifted and see-through.
    EXPECT_NEAR(*d.Alpha(CircleOf(0)), 1, 1e-3);
    EXPECT_NEAR(*d.Alpha(CoverOf(0)), 0.7f, 1e-3);
    EXPECT_NEAR(d.LocalPosition(CoverOf(0))->y, 40, 1e-3);

    // Each number starts at about scale 6 and has shrunk to 2 and faded to 0.6 half a second
    // later. The wider tolerance of 0.2 on the first check allows for the shrinking that happens
    // within the first step.
    for (const auto& [at, text] : {std::pair{3.3, "3"}, {4.3, "2"}, {5.3, "1"}}) {
        // Works from the absolute time, so the half second spent in the previous pass does not add
        // up: after 3.8 the clock goes on to 4.3, each plus one step.
        d.Advance(p + at + kStep - d.Now());
        EXPECT_EQ(d.Text("CountDown"), text) << at;
        EXPECT_NEAR(d.LocalScale("CountDown")->x, 6, 0.2) << at;
        d.Advance(0.5);
        EXPECT_NEAR(d.LocalScale("CountDown")->x, 2, 1e-3) << at;
        EXPECT_NEAR(*d.Alpha("CountDown"), 0.6f, 1e-3) << at;
    }

    d.Advance(p + kAllCovered - kStep - d.Now());
    // One step before the covering, a piece from the middle of the board still shows its colour.
    EXPECT_TRUE(d.IsActive(CircleOf(12)));
    d.Advance(2 * kStep);
    for (int i = 0; i < 25; ++i) {
        EXPECT_FALSE(d.IsActive(CircleOf(i))) << i;
        EXPECT_NEAR(*d.Alpha(CoverOf(i)), 1, 1e-3) << i;
    }
    // The circles are hidden at once, but the covers need a moment longer to sink back to y = 0.
    d.Advance(0.2);
    EXPECT_FALSE(lifted(7));

    d.Advance(p + 6.6 + kStep - d.Now());
    EXPECT_EQ(d.Text("CountDown"), "Go");
    EXPECT_FALSE(d.IsActive("PauseButton"));
    // The countdown stays until the first turn begins and the pause button takes over from it. The
    // clock goes from two steps before that moment to one step after.
    d.Advance(p + kFirstTurn - 2 * kStep - d.Now());
    EXPECT_TRUE(d.IsActive("CountDown"));
    d.Advance(3 * kStep);
    EXPECT_FALSE(d.IsActive("CountDown"));
    EXPECT_TRUE(d.IsActive("PauseButton"));
    EXPECT_TRUE(d.IsActive(TurnPanel(d) + "/HighLighter"));
    EXPECT_TRUE(d.IsActive(TurnPanel(d) + "/Dice"));
}

TEST(BoardOpening, ThePiecesShowTheShuffledColourSetFiveRedAndFourOfEveryOther) {
    Driver d(MemoryAt("ChessInGame"));
    d.Frames(2);
    std::map<std::string, int> counts;
    // A missing key starts at 0 in the map, so each sprite name can be counted as it comes. The
    // totals expected below are 5 + 5 * 4 = 25, one for each point.
    for (int i = 0; i < 25; ++i) ++counts[*d.SpriteName(CircleOf(i))];
    EXPECT_EQ(counts, (std::map<std::string, int>{{"colour-circle-red", 5},
                                                   {"colour-circle-blue", 4},
                                                   {"colour-circle-green", 4},
                                                   {"colour-circle-yellow", 4},
                                                   {"colour-circle-gray", 4},
                                                   {"colour-circle-black", 4}}));
    // Shuffled: not the set's own order.
    std::string firstSix;
    for (int i = 0; i < 6; ++i) firstSix += *d.SpriteName(CircleOf(i)) + " ";
    EXPECT_NE(firstSix,
              "colour-circle-red colour-circle-blue colour-circle-green colour-circle-yellow colour-circle-gray "
              "colour-circle-black ");
}

// One expected place: the path of a player's panel and whether the computer sits there. The
// position of a Seat in its list is its position in the turn order.
struct Seat {
    const char* panel;
    bool computer;
};

TEST(BoardOpening, PanelsAreSeatedOnTheTablesInTurnOrderByThePlayerCount) {
    // Choosing one player still seats two, because the computer takes the top table. For the other
    // counts there is one seat per child.
    const std::vector<std::pair<int, std::vector<Seat>>> table = {
        {1, {{"TopTable/1_ChessPlayer", true}, {"BottomTable/1_ChessPlayer", false}}},
        {2, {{"BottomTable/1_ChessPlayer", false}, {"TopTable/1_ChessPlayer", false}}},
        {3, {{"TopTable/1_ChessPlayer", false}, {"BottomTable/2_ChessPlayer", false}, {"BottomTable/1_ChessPlayer", false}}},
        {4,
         {{"TopTable/2_ChessPlayer", false},
          {"TopTable/1_ChessPlayer", false},
          {"BottomTable/2_ChessPlayer", false},
          {"BottomTable/1_ChessPlayer", false}}},
    };
    for (const auto& [players, seats] : table) {
        SCOPED_TRACE(players);
        Driver d(MemoryAt("ChessInGame"));
        ChoosePlayers(d, players);
        d.Frames(2);
        // Players is compared entry by entry with the row, so both the panels and their order must
        // match.
        const auto& seated = Board(d).Players;
        ASSERT_EQ(seated.size(), seats.size());
        std::set<std::string> names, avatars;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            // Compares the addresses of the game objects, so this must be the very panel in the
            // scene and not just one with the same name.
            EXPECT_EQ(&seated[i]->gameObject(), d.Find(seats[i].panel)) << seats[i].panel;
            EXPECT_EQ(seated[i]->isAI, seats[i].computer) << seats[i].panel;
            EXPECT_EQ(d.IsActive(std::string(seats[i].panel) + "/ComputerBg"), seats[i].computer);
            names.insert(*d.Text(std::string(seats[i].panel) + "/Name"));
            avatars.insert(*d.SpriteName(std::string(seats[i].panel) + "/Avatar"));
        }
        // A name or picture used twice would make its set smaller than the number of seats.
        EXPECT_EQ(names.size(), seats.size());
        EXPECT_EQ(avatars.size(), seats.size());
        // Who begins is left open; the index only has to point at one of the seats.
        EXPECT_GE(Board(d).iPlayerIndex, 0);
        EXPECT_LT(Board(d).iPlayerIndex, static_cast<int>(seats.size()));
    }
}

// Seats four named children and returns the picture each one got, keyed by name, so the four names
// have to differ. Only Ben and Dev store a choice of avatar. The result holds plain strings
// because the driver, and the players with it, ends with this function.
std::map<std::string, std::string> AvatarsOfFourNamedChildren(int bensAvatar, int devsAvatar) {
    Driver d(MemoryAt("ChessInGame"));
    Settings& settings = Settings::get();
    settings.Player1("Ada");
    settings.Player2("Ben");
    settings.Player3("Cleo");
    settings.Player4("Dev");
    settings.SetTextureId("Ben", bensAvatar);
    settings.SetTextureId("Dev", devsAvatar);
    // The names and avatars above must be stored by now, because choosing the players is what
    // fills the panels.
    ChoosePlayers(d, 4);
    std::map<std::string, std::string> avatarOf;
    for (const PlayerScript* player : Board(d).Players) avatarOf[player->lbl_Name->text()] = player->spr_Avatar->spriteName();
    return avatarOf;
}

TEST(BoardOpening, ChildrenGetTheStoredNamesAndTheAvatarsChosenForThem) {
    // Ada and Cleo chose none: they have their rows' pictures.
    EXPECT_EQ(AvatarsOfFourNamedChildren(3, 1),
              (std::map<std::string, std::string>{{"Ada", "fox"}, {"Ben", "frog"}, {"Cleo", "rabbit"}, {"Dev", "panda"}}));
    // Two chose the same picture: one of them has it, and nobody shares a picture.
    const auto clash = AvatarsOfFourNamedChildren(3, 3);
    ASSERT_EQ(clash.size(), 4u);
    // The two comparisons must differ, which means that exactly one of Ben and Dev has the frog.
    // Which of them gets it is left open.
    EXPECT_NE(clash.at("Ben") == "frog", clash.at("Dev") == "frog");
    std::set<std::string> pictures;
    for (const auto& [name, picture] : clash) pictures.insert(picture);
    EXPECT_EQ(pictures.size(), 4u);
}

TEST(BoardOpening, TheComputerIsNamedAndDrawnAsTheComputer) {
    Driver d(MemoryAt("ChessInGame"));
    ChoosePlayers(d, 1);
    EXPECT_EQ(d.Text("TopTable/1_ChessPlayer/Name"), "Computer");
    EXPECT_EQ(d.SpriteName("TopTable/1_ChessPlayer/Avatar"), "robot");
    // This test stores no name, so the child must get one of the four names below.
    const std::string child = *d.Text("BottomTable/1_ChessPlayer/Name");
    EXPECT_TRUE(child == "Red" || child == "Green" || child == "Blue" || child == "Yellow") << child;
}

}  // namespace
}  // namespace meadow::testing
