// Whole tournaments played through the match, one card each (the grown-ups' switch), with the app
// closed and opened again between two matches: after every match the stored results, and the
// bracket as the progress panel draws it, node by node.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "data/storage/local_storage.h"
#include "memory/tournament/tournament_bracket.h"
#include "memory/tournament/tournament_progress.h"
#include "tests/memory/match_driver.h"

namespace meadow::testing {
namespace {

// One match of a tournament: who sits down, how it ends, and what the settings must hold
// afterwards.
struct Stage {
    BracketNode node;
    std::vector<std::string> players;  // in seat order
    std::vector<std::string> finish;
    // What is stored once it is over: its record and any result node written with it.
    std::vector<std::pair<BracketNode, std::vector<std::string>>> records;
    // All the finalists known once this match is over, not only those it adds; empty until the
    // first one is known.
    std::vector<std::string> finalists;
    // Closes and reopens the app before the next match.
    bool restartAfter = false;
};

// A tournament written out from first match to winner. The stages must be in the bracket's play
// order, since the next match is taken to be the following element.
struct TournamentCase {
    std::vector<std::string> players;
    // From the full name to what a node shows. It is read with at(), so a player left out throws
    // instead of comparing as empty text.
    std::map<std::string, std::string> shortNames;
    std::vector<Stage> stages;
    // The points after level 0, in the stored order.
    std::vector<std::string> pointKeys, pointValues;
    std::string winner;
};

std::string DiagramOf(int players) { return players == 4 ? "4PlayerTournament" : "3PlayerTournament"; }

// Node {1, 100} of four players gives TournamentProgress/Card/4PlayerTournament/L1M100. The full
// path keeps it apart from the help panel's diagrams.
std::string NodePath(int players, BracketNode node) {
    return "TournamentProgress/Card/" + DiagramOf(players) + "/L" + std::to_string(node.level) + "M" +
           std::to_string(node.match);
}

// Compares within a small tolerance and leaves alpha out. A widget without a colour never matches.
bool SameColour(std::optional<Color> a, Color b) {
    return a && std::abs(a->r - b.r) < 1e-4f && std::abs(a->g - b.g) < 1e-4f && std::abs(a->b - b.b) < 1e-4f;
}

// Puts a line break between the lines but not after the last, as the labels have it; no lines give
// an empty text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void StartTournament(Driver& d, const std::vector<std::string>& players) {
    // The settings must be complete before the match starts, because the match reads from them
    // that it belongs to a tournament.
    Settings& settings = Settings::get();
    settings.IsTournamentModeOn(true);
    settings.IsTournamentProgresSaved(true);
    (players.size() == 4 ? settings.IsTournament4PlayerOn(true) : settings.IsTournament3PlayerOn(true));
    settings.arrTrnPlayers = players;
    settings.UpdateArrTrnPlayers();
    // One card each keeps a match short: a single right answer finishes a player.
    StartMatch(d, {.players = players, .level = 1, .cardsPerPlayer = 5, .oneCardEach = true});
}

// Every node of the bracket as the stored results say: played ones list their players in
// finishing order (four characters of each name) and are green; the next match is yellow, under
// the indicator, with its players; the rest is untouched.
void ExpectBracket(Driver& d, const TournamentCase& c, const std::map<std::pair<int, int>, std::vector<std::string>>& done,
                   const Stage* next) {
    const int players = static_cast<int>(c.players.size());
    const TournamentBracket bracket(players);
    // Stays set until the next match has been met. Without a next match the nodes lacking a record
    // must all be plain.
    bool current = next != nullptr;
    for (int level = 0; level <= 2; ++level) {
        // The nodes come in play order with the result node last in its level, so the first one
        // without a record is the next match. After {0, 0} and {0, 1} that is {0, 2}, and not {0,
        // 100}.
        for (const BracketNode& node : bracket.NodesOfLevel(level)) {
            SCOPED_TRACE("L" + std::to_string(node.level) + "M" + std::to_string(node.match));
            const std::string path = NodePath(players, node);
            const auto record = done.find({node.level, node.match});
            if (record != done.end()) {
                std::vector<std::string> lines;
                // The number shown is the place in the record, counted from 1, and not the points:
                // Alexandra-2 in front becomes Alex..1.
                for (std::size_t i = 0; i < record->second.size(); ++i)
                    lines.push_back(c.shortNames.at(TournamentBracket::NameOf(record->second[i])) + ".." +
                                    std::to_string(i + 1));
                EXPECT_EQ(d.Text(path + "/lbl_Rank"), Lines(lines));
                EXPECT_TRUE(SameColour(d.Colour(path), TournamentProgressScript::kDoneColour));
            } else if (current) {
                // Cleared here, so the nodes that come later are expected to be plain.
                current = false;
                std::vector<std::string> names;
                for (const std::string& name : next->players) names.push_back(c.shortNames.at(name));
                EXPECT_EQ(d.Text(path + "/lbl_Rank"), Lines(names));
                EXPECT_TRUE(SameColour(d.Colour(path), TournamentProgressScript::kCurrentColour));
                EXPECT_TRUE(d.IsActive(path + "/Indicator"));
            } else {
                EXPECT_EQ(d.Text(path + "/lbl_Rank"), "");
                EXPECT_TRUE(SameColour(d.Colour(path), TournamentProgressScript::kPlainColour));
            }
        }
    }
}

// One card each: a right answer finishes its player.
void PlayTo(Driver& d, const std::vector<std::string>& finish) {
    OpenTable(d);
    // The last player of the list gives no answer: once the others are done the match is over.
    // Four players need three answers, two need one. Writing k + 1 avoids the wrap that size() - 1
    // would have on an empty list.
    for (std::size_t k = 0; k + 1 < finish.size(); ++k) {
        const auto& names = Match(d).UserName;
        // A seat is the index of the name in the match's own list. With Alexandra, Ben and Cat
        // seated, Cat finishing first means seat 2. The name must be there, or the index runs past
        // the end.
        const int seat = static_cast<int>(std::find(names.begin(), names.end(), finish[k]) - names.begin());
        AnswerRight(d, seat);
        // Waits until the finished player's last card has been dealt with before the next answer.
        d.Advance(kLastCardDone + 0.1);
    }
    // Gives the podium time to open; the caller looks for it right after.
    d.Advance(1);
}

void PlayWholeTournament(const TournamentCase& c) {
    const int players = static_cast<int>(c.players.size());
    Driver d(MemorySuite());
    StartTournament(d, c.players);
    // The results expected so far, filled from the stages and not from the settings, so the panel
    // is checked against an independent account.
    std::map<std::pair<int, int>, std::vector<std::string>> done;
    // True for the first match and again after each restart. Between two matches in one sitting,
    // the bracket was already seen after the podium.
    bool cameFromSetUp = true;
    for (std::size_t s = 0; s < c.stages.size(); ++s) {
        const Stage& stage = c.stages[s];
        SCOPED_TRACE("match L" + std::to_string(stage.node.level) + "M" + std::to_string(stage.node.match));
        d.Advance(0.2);
        // Reached from the set-up, the match opens under the bracket; continue uncovers it.
        ASSERT_EQ(d.IsActive("TournamentProgress"), cameFromSetUp);
        if (cameFromSetUp) {
            ExpectBracket(d, c, done, &stage);
            ASSERT_TRUE(d.Tap("TournamentProgress/Card/ContinueButton"));
            EXPECT_FALSE(d.IsActive("TournamentProgress"));
            EXPECT_FALSE(Settings::get().IsComeFromSplash);
        }
        EXPECT_EQ(Match(d).UserName, stage.players);
        // The number of players sets the level: hard (3) for four, medium (2) for three.
        EXPECT_EQ(Settings::get().iDiffiCutltyLevel(), players == 4 ? 3 : 2);
        PlayTo(d, stage.finish);
        ASSERT_TRUE(d.IsActive("PodiumScreen"));
        EXPECT_TRUE(d.IsActive("PodiumScreen/Card/NextButton"));
        // A tournament match can't be played again, so the podium offers only the way on.
        EXPECT_FALSE(d.IsActive("PodiumScreen/Card/ReplayButton"));

        Settings& settings = Settings::get();
        for (const auto& [node, record] : stage.records) {
            // Checked while the podium is still up: the result is stored before next is tapped, so
            // closing the app here loses nothing.
            EXPECT_EQ(settings.GetMatchInfo(node.level, node.match), record);
            done[{node.level, node.match}] = record;
        }
        EXPECT_EQ(settings.GetFinalMatchPlayer(), stage.finalists);
        const bool last = s + 1 == c.stages.size();
        EXPECT_EQ(settings.IsTournamentCompleted(), last);
        if (!last) {
            // The settings already point to the coming match, which is how the game finds it after
            // a restart.
            EXPECT_EQ(settings.iCurrLevel(), c.stages[s + 1].node.level);
            EXPECT_EQ(settings.iCurrMatch(), c.stages[s + 1].node.match);
        }
        // Only the last match of level 0 is followed by a check of the points, as the standings
        // are made from them.
        if (stage.node == BracketNode{0, 2}) {
            EXPECT_EQ(LocalStorage::Instance().GetStringArray("DicPlayerpointsKeys"), c.pointKeys);
            EXPECT_EQ(LocalStorage::Instance().GetStringArray("DicPlayerpointsValues"), c.pointValues);
        }

        ASSERT_TRUE(d.Tap("PodiumScreen/Card/NextButton"));
        ASSERT_TRUE(d.IsActive("TournamentProgress"));
        // The checks below read the stage after this one, which the final doesn't have.
        if (last) break;
        ExpectBracket(d, c, done, &c.stages[s + 1]);
        // Three players: the leader waits in the final from the end of level 0.
        if (players == 3) {
            const bool waiting = done.count({0, 100}) > 0;
            EXPECT_EQ(d.IsActive("lbl_FirstFinalist"), waiting);
            if (waiting) {
                // The leader was the first finalist to be stored and stays in front after the
                // semi-final adds the second.
                EXPECT_EQ(d.Text("lbl_FirstFinalist"), stage.finalists.front());
            }
        }
        if (stage.restartAfter) {
            // The app is closed here and opened again; the set-up's continue comes back to the match.
            ASSERT_TRUE(d.Restart());
            // Does by hand what the set-up's continue does: raises the flag and loads the match.
            // The next round then expects the bracket over the match, now drawn from what was
            // stored.
            Settings::get().IsComeFromSplash = true;
            d.world().LoadSceneNow("InGameScreen");
            cameFromSetUp = true;
            continue;
        }
        ASSERT_TRUE(d.Tap("TournamentProgress/Card/ContinueButton"));
        // The change of scene takes a moment, so the name is read only after a short wait.
        d.Advance(0.35);
        ASSERT_EQ(d.world().sceneName(), "InGameScreen");
        cameFromSetUp = false;
    }

    // The final is over: the winner, and the tournament is gone from the settings.
    const std::string winnerText = "Tournament Winner is \"" + c.winner + "\"";
    // The four-player diagram has a label of its own for the winner; with three players the
    // panel's title names them.
    if (players == 4) {
        EXPECT_TRUE(d.IsActive("lbl_TournamentWinner"));
        EXPECT_EQ(d.Text("lbl_TournamentWinner"), winnerText);
    } else {
        EXPECT_EQ(d.Text("TournamentTitle"), winnerText);
    }
    // The panel still shows the full bracket although the settings are already empty, so it must
    // not draw itself again from them while open.
    ExpectBracket(d, c, done, nullptr);
    EXPECT_FALSE(d.IsActive("TournamentProgress/Card/ContinueButton"));
    // With continue gone, the home button moves to the middle.
    EXPECT_FLOAT_EQ(d.LocalPosition("TournamentProgress/Card/HomeButton")->x, 0);
    Settings& settings = Settings::get();
    EXPECT_FALSE(settings.IsTournamentModeOn() || settings.IsTournamentProgresSaved() ||
                 settings.IsTournamentCompleted() || settings.IsTournament3PlayerOn() || settings.IsTournament4PlayerOn());
    EXPECT_TRUE(settings.GetArrTrnPlayers().empty());
    for (const auto& [node, record] : done) EXPECT_TRUE(settings.GetMatchInfo(node.first, node.second).empty());
    EXPECT_FALSE(LocalStorage::Instance().HasKey("DicPlayerpointsKeys"));

    // Shown again, the panel has no tournament to show.
    d.Find("TournamentProgress")->SetActive(false);
    // Switching the panel off and on makes it read the settings anew.
    d.Find("TournamentProgress")->SetActive(true);
    d.Frames(1);
    // No records and no next match: each node must be empty and plain.
    ExpectBracket(d, c, {}, nullptr);
    EXPECT_FALSE(d.IsActive("TournamentProgress/Card/Indicator") || d.IsActive("Indicator"));
    ASSERT_TRUE(d.Tap("TournamentProgress/Card/HomeButton"));
    d.Advance(0.35);
    EXPECT_EQ(d.world().sceneName(), "GameModeScreen");
}

// The app closed between the final and its bracket: the set-up's continue finds the tournament
// complete, and the match names the winner instead of dealing.
TEST(TournamentPlayTest, ACompletedTournamentStartsNoMatchButShowsItsWinner) {
    Driver d(MemorySuite());
    Settings& settings = Settings::get();
    settings.IsTournamentModeOn(true);
    settings.IsTournament4PlayerOn(true);
    // The flag and the record of the final are what a finished tournament leaves behind; the
    // earlier matches are not needed to name the winner.
    settings.IsTournamentCompleted(true);
    settings.arrTrnPlayers = {"Ann", "Ben", "Cat", "Dan"};
    settings.UpdateArrTrnPlayers();
    // The first entry of the final's record, Cat, is the winner.
    settings.SetMatchInfo({"Cat-1", "Ann-0"}, 2, 0);
    StartMatch(d, {.players = {"Ann", "Ben", "Cat", "Dan"}});
    d.Advance(0.5);
    EXPECT_TRUE(d.IsActive("TournamentProgress"));
    EXPECT_EQ(d.Text("lbl_TournamentWinner"), "Tournament Winner is \"Cat\"");
    // Neither a seat nor an answer exists, which shows that the table was not set up behind the
    // panel.
    EXPECT_FALSE(d.Find("User1"));
    EXPECT_FALSE(d.Find("Answer"));
    // Showing the winner ends the tournament, here as well as after a final played to its end.
    EXPECT_FALSE(Settings::get().IsTournamentModeOn());
}

TEST(TournamentPlayTest, AThreePlayerTournamentToItsWinner) {
    TournamentCase c;
    c.players = {"Alexandra", "Ben", "Cat"};
    c.shortNames = {{"Alexandra", "Alex"}, {"Ben", "Ben"}, {"Cat", "Cat"}};
    // The points of level 0 add up to 2+1+0 for Alexandra, 1+0+2 for Ben and 0+2+1 for Cat. Ben
    // won the last match, so he goes straight to the final, and Cat and Alexandra play for the
    // other place. The restart falls in the middle of level 0, when the points of two matches must
    // survive it.
    c.stages = {
        {{0, 0}, c.players, {"Alexandra", "Ben", "Cat"}, {{{0, 0}, {"Alexandra-2", "Ben-1", "Cat-0"}}}, {}},
        {{0, 1}, c.players, {"Cat", "Alexandra", "Ben"}, {{{0, 1}, {"Cat-2", "Alexandra-1", "Ben-0"}}}, {}, true},
        // Three points each: the last match's order decides the standings.
        {{0, 2},
         c.players,
         {"Ben", "Cat", "Alexandra"},
         {{{0, 2}, {"Ben-2", "Cat-1", "Alexandra-0"}}, {{0, 100}, {"Ben-3", "Cat-3", "Alexandra-3"}}},
         {"Ben"}},
        {{1, 0}, {"Cat", "Alexandra"}, {"Alexandra", "Cat"}, {{{1, 0}, {"Alexandra-1", "Cat-0"}}}, {"Ben", "Alexandra"}},
        {{2, 0}, {"Ben", "Alexandra"}, {"Alexandra", "Ben"}, {{{2, 0}, {"Alexandra-1", "Ben-0"}}}, {"Ben", "Alexandra"}},
    };
    c.pointKeys = {"Ben", "Cat", "Alexandra"};
    c.pointValues = {"3", "3", "3"};
    c.winner = "Alexandra";
    PlayWholeTournament(c);
}

TEST(TournamentPlayTest, AFourPlayerTournamentToItsWinner) {
    TournamentCase c;
    c.players = {"\xC3\x89lodie", "Ben", "Cat", "Dan"};
    // The first letter takes two bytes, so the short name has four letters but five bytes; a cut
    // by bytes would fail here.
    c.shortNames = {{"\xC3\x89lodie", "\xC3\x89lod"}, {"Ben", "Ben"}, {"Cat", "Cat"}, {"Dan", "Dan"}};
    const std::string e = "\xC3\x89lodie";
    // Level 0 gives 3+2+1 = 6, 2+3+0 = 5, 1+0+3 = 4 and 0+1+2 = 3 in seat order. First meets
    // fourth and second meets third. Dan, last in the standings, wins his semi-final, so the
    // finalists can't be mistaken for the two leaders. The restart comes between the standings and
    // the semi-finals.
    c.stages = {
        {{0, 0}, c.players, {e, "Ben", "Cat", "Dan"}, {{{0, 0}, {e + "-3", "Ben-2", "Cat-1", "Dan-0"}}}, {}},
        {{0, 1}, c.players, {"Ben", e, "Dan", "Cat"}, {{{0, 1}, {"Ben-3", e + "-2", "Dan-1", "Cat-0"}}}, {}},
        {{0, 2},
         c.players,
         {"Cat", "Dan", e, "Ben"},
         {{{0, 2}, {"Cat-3", "Dan-2", e + "-1", "Ben-0"}}, {{0, 100}, {e + "-6", "Ben-5", "Cat-4", "Dan-3"}}},
         {},
         true},
        {{1, 0}, {e, "Dan"}, {"Dan", e}, {{{1, 0}, {"Dan-1", e + "-0"}}}, {}},
        {{1, 1},
         {"Ben", "Cat"},
         {"Ben", "Cat"},
         {{{1, 1}, {"Ben-1", "Cat-0"}}, {{1, 100}, {"Dan-1", "Ben-1"}}},
         {"Dan", "Ben"}},
        {{2, 0}, {"Dan", "Ben"}, {"Ben", "Dan"}, {{{2, 0}, {"Ben-1", "Dan-0"}}}, {"Dan", "Ben"}},
    };
    // The points are stored in the finishing order of the last level 0 match, unlike the record of
    // {0, 100}, which is sorted by points. Keys and values belong together by position.
    c.pointKeys = {"Cat", "Dan", e, "Ben"};
    c.pointValues = {"4", "3", "6", "5"};
    c.winner = "Ben";
    PlayWholeTournament(c);
}

}  // namespace
}  // namespace meadow::testing
