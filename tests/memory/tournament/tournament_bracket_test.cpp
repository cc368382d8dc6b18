// The bracket's rules on their own: who plays which match, what a finished match records, and the
// names a node has room for.

#include "memory/tournament/tournament_bracket.h"

#include <gtest/gtest.h>

#include <map>

namespace meadow {
namespace {

using Records = std::map<std::pair<int, int>, std::vector<std::string>>;

// Stands in for the stored results: a node without a record gives an empty list. The returned
// function holds a reference to `records`, so the map must outlive it. Lookup({}) works as an
// argument, since the temporary lives until the call is over, but its result must not be kept in a
// variable.
TournamentBracket::RecordOf Lookup(const Records& records) {
    return [&records](BracketNode node) {
        const auto found = records.find({node.level, node.match});
        return found == records.end() ? std::vector<std::string>{} : found->second;
    };
}

TEST(TournamentBracketTest, ThreeAndFourPlayerFormsPlayTheirMatchesInOrderAtTheirLevel) {
    const TournamentBracket three(3), four(4);
    // Three players have one semi-final and four have two; both forms have three matches at level
    // 0 and a final at level 2.
    EXPECT_EQ(three.PlayOrder(), (std::vector<BracketNode>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}));
    EXPECT_EQ(four.PlayOrder(), (std::vector<BracketNode>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}));
    EXPECT_EQ(three.Difficulty(), 2);
    EXPECT_EQ(four.Difficulty(), 3);
    EXPECT_FALSE(three.NextAfter({2, 0}));
    // Match number 100 is a level's result node: it is drawn and holds a record, but nobody plays
    // it.
    EXPECT_FALSE(three.IsMatch({0, 100}));
    EXPECT_FALSE(three.IsMatch({1, 1}));
    // The result node comes after the level's matches, and the bracket checks of the
    // whole-tournament tests lean on that order.
    EXPECT_EQ(four.NodesOfLevel(1), (std::vector<BracketNode>{{1, 0}, {1, 1}, {1, 100}}));
}

TEST(TournamentBracketTest, LaterMatchesAreForTheStandingsAndTheFinalists) {
    const std::vector<std::string> everyone = {"Ann", "Ben", "Cat", "Dan"};
    const Records records = {{{0, 100}, {"Cat-6", "Ann-5", "Dan-4", "Ben-3"}}};
    const TournamentBracket four(4), three(3);
    EXPECT_EQ(four.PlayersOf({0, 1}, everyone, Lookup(records), {}), everyone);
    // The semi-finals pair the first with the fourth and the second with the third of the
    // standings in node {0, 100}: Cat v Ben, then Ann v Dan.
    EXPECT_EQ(four.PlayersOf({1, 0}, everyone, Lookup(records), {}), (std::vector<std::string>{"Cat", "Ben"}));
    EXPECT_EQ(four.PlayersOf({1, 1}, everyone, Lookup(records), {}), (std::vector<std::string>{"Ann", "Dan"}));
    // The finalists keep the order they were stored in, which is also their seat order.
    EXPECT_EQ(four.PlayersOf({2, 0}, everyone, Lookup(records), {"Ben", "Ann"}), (std::vector<std::string>{"Ben", "Ann"}));
    const Records threeRecords = {{{0, 100}, {"Cat-3", "Ann-3", "Ben-0"}}};
    // With three players the leader, Cat, is already in the final, so the semi-final is for the
    // other two.
    EXPECT_EQ(three.PlayersOf({1, 0}, {"Ann", "Ben", "Cat"}, Lookup(threeRecords), {"Cat"}),
              (std::vector<std::string>{"Ann", "Ben"}));
    // Lost standings or finalists do not leave a match without players.
    EXPECT_EQ(four.PlayersOf({1, 0}, everyone, Lookup({}), {}), everyone);
    // One finalist is not enough for a final, so this counts as lost too.
    EXPECT_EQ(four.PlayersOf({2, 0}, everyone, Lookup({}), {"Ben"}), everyone);
}

TEST(TournamentBracketTest, AFinishedMatchRecordsPlacesAndPointsAndWhatComesNext) {
    const TournamentBracket four(4);
    const auto first = four.Finish({0, 0}, {"Dan", "Ann", "Cat", "Ben"}, Lookup({}), {});
    ASSERT_EQ(first.records.size(), 1u);
    // A place is worth the number of players behind it: among four, 3, 2, 1 and 0.
    EXPECT_EQ(first.records[0].second, (std::vector<std::string>{"Dan-3", "Ann-2", "Cat-1", "Ben-0"}));
    EXPECT_EQ(first.points, (std::vector<std::pair<std::string, int>>{{"Dan", 3}, {"Ann", 2}, {"Cat", 1}, {"Ben", 0}}));
    EXPECT_FALSE(first.standingsDue);
    EXPECT_EQ(first.next, (BracketNode{0, 1}));

    // Only the last match of level 0 makes the standings due.
    EXPECT_TRUE(four.Finish({0, 2}, {"Ann", "Ben", "Cat", "Dan"}, Lookup({}), {}).standingsDue);

    // The second semi-final fills the level's result node and names the finalists.
    const Records semis = {{{1, 0}, {"Cat-1", "Ben-0"}}};
    // The lookup knows just the first semi-final; the result of the second comes from the
    // finishing order passed in. The first record is the match's own.
    const auto second = four.Finish({1, 1}, {"Dan", "Ann"}, Lookup(semis), {});
    ASSERT_EQ(second.records.size(), 2u);
    EXPECT_EQ(second.records[1].first, (BracketNode{1, 100}));
    // The winners stand in the order of their matches, not by points: Cat won {1, 0} and Dan won
    // {1, 1}.
    EXPECT_EQ(second.records[1].second, (std::vector<std::string>{"Cat-1", "Dan-1"}));
    EXPECT_EQ(second.finalists, (std::vector<std::string>{"Cat", "Dan"}));

    // Nothing follows the final, so both the next match and the finalists are left unset.
    const auto final = four.Finish({2, 0}, {"Dan", "Cat"}, Lookup(semis), {"Cat", "Dan"});
    EXPECT_FALSE(final.next);
    EXPECT_FALSE(final.finalists);
}

TEST(TournamentBracketTest, ThreePlayersSendTheLeaderToTheFinalAndTheSemiFinalWinnerAfter) {
    const TournamentBracket three(3);
    // All three are level on points, and the order they are passed in decides: Ben leads.
    const auto standings = three.AfterLevelZero({{"Ben", 3}, {"Cat", 3}, {"Ann", 3}});
    EXPECT_EQ(standings.record, (std::vector<std::string>{"Ben-3", "Cat-3", "Ann-3"}));
    EXPECT_EQ(standings.finalists, (std::vector<std::string>{"Ben"}));
    const auto semi = three.Finish({1, 0}, {"Ann", "Cat"}, Lookup({}), {"Ben"});
    // The semi-final's winner is added behind the finalist already known.
    EXPECT_EQ(semi.finalists, (std::vector<std::string>{"Ben", "Ann"}));
    EXPECT_EQ(semi.next, (BracketNode{2, 0}));
    // With four players the standings send nobody to the final; the semi-finals do.
    EXPECT_TRUE(TournamentBracket(4).AfterLevelZero({{"Ann", 6}}).finalists.empty());
}

TEST(TournamentBracketTest, NodesShowTheFirstFourCharactersOfTheWholeName) {
    struct Case {
        const char* entry;
        const char* name;
        const char* shortName;
    };
    // The name ends at the last hyphen, so Ann-Marie-10 keeps the one inside the name, and an
    // entry without a hyphen is a name as a whole.
    const Case cases[] = {
        {"Alexandra-2", "Alexandra", "Alex"},
        {"Ann-Marie-10", "Ann-Marie", "Ann-"},
        {"\xC3\x89lodie-0", "\xC3\x89lodie", "\xC3\x89lod"},  // a two-byte letter counts once
        {"Bo-1", "Bo", "Bo"},
        {"Zed", "Zed", "Zed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentBracket::NameOf(c.entry), c.name) << c.entry;
        EXPECT_EQ(TournamentBracket::ShortName(TournamentBracket::NameOf(c.entry)), c.shortName) << c.entry;
    }
    EXPECT_EQ(TournamentBracket::Entry("Ann", 2), "Ann-2");
    EXPECT_EQ(TournamentBracket::Points(4, 0), 3);
    EXPECT_EQ(TournamentBracket::Points(2, 1), 0);
}

}  // namespace
}  // namespace meadow
