#pragma once
// The rules of a tournament of three or four players, apart from where its state is kept, so the
// match (which plays and records a node) and the progress panel (which draws every node) agree.
//
//   level 0    three matches of every player. A finisher earns (players - 1 - place) points; after
//              the third match the standings fill the level's result node L0M100, best first, ties
//              going to the better finish in that match.
//   level 1    three players: L1M0 is 2nd v 3rd; the leader waits in the final (first finalist) and
//              the winner joins. Four players: L1M0 is 1st v 4th, L1M1 2nd v 3rd; their winners
//              fill L1M100 and are the finalists.
//   level 2    the final, L2M0, of the two finalists; its winner wins the tournament.
//
// A record lists one "name-points" entry per player in finishing order ("name-total" in L0M100).
//
//   TournamentBracket bracket(3);
//   const auto result = bracket.Finish({0, 2}, {"Ann", "Ben", "Cat"}, recordOf, finalists);

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace meadow {

struct BracketNode {
    int level = 0;
    int match = 0;
    friend bool operator==(BracketNode, BracketNode) = default;
};

class TournamentBracket {
public:
    // The match number of a level's result node.
    static constexpr int kResultMatch = 100;
    static constexpr int kMediumLevel = 2;
    static constexpr int kHardLevel = 3;

    // A form of 3 or 4 players; any other count is taken as the nearer of the two.
    explicit TournamentBracket(int players);

    int players() const { return m_players; }
    // Medium for three players and hard for four, in every match of the tournament.
    int Difficulty() const { return m_players == 4 ? kHardLevel : kMediumLevel; }

    // The matches in the order they are played.
    const std::vector<BracketNode>& PlayOrder() const { return m_playOrder; }
    bool IsMatch(BracketNode node) const;
    // The match after `node`; none after the final.
    std::optional<BracketNode> NextAfter(BracketNode node) const;
    // Every node of a level the panel draws, in drawing order (matches, then the result node).
    std::vector<BracketNode> NodesOfLevel(int level) const;

    // A node's stored record: the empty list when there is none.
    using RecordOf = std::function<std::vector<std::string>(BracketNode)>;

    // Who plays `node`: everyone at level 0, later the players the records and finalists name.
    // Records that do not name two players (lost or damaged) leave the match to everyone.
    std::vector<std::string> PlayersOf(BracketNode node, const std::vector<std::string>& everyone,
                                       const RecordOf& records, const std::vector<std::string>& finalists) const;

    // What a finished match adds to the stored tournament.
    struct Result {
        // The match's record, and the level 1 result node once both semi-finals are played.
        std::vector<std::pair<BracketNode, std::vector<std::string>>> records;
        // Points earned, in finishing order.
        std::vector<std::pair<std::string, int>> points;
        // Level 0 is over: its standings (AfterLevelZero) are due once the points are added.
        bool standingsDue = false;
        // The finalists from now on, when they change.
        std::optional<std::vector<std::string>> finalists;
        // The match to play next; none when the tournament is complete.
        std::optional<BracketNode> next;
    };
    Result Finish(BracketNode node, const std::vector<std::string>& finishingOrder, const RecordOf& records,
                  const std::vector<std::string>& finalists) const;

    // After level 0, from the points ordered best first: the result node's record and who waits in
    // the final (the leader with three players, nobody with four).
    struct Standings {
        std::vector<std::string> record;
        std::vector<std::string> finalists;
    };
    Standings AfterLevelZero(const std::vector<std::pair<std::string, int>>& pointsBestFirst) const;

    // The points of the player who finished at `place` (0 first) among `matchPlayers`.
    static int Points(int matchPlayers, int place);
    static std::string Entry(std::string_view name, int points);
    // The name of an entry: what comes before its points (the last "-"), so a name may hold a "-".
    static std::string NameOf(std::string_view entry);
    // The first four characters (code points, never part of one): what a bracket node has room for.
    static std::string ShortName(std::string_view name);

private:
    std::vector<std::string> NamesIn(const std::vector<std::string>& record) const;

    int m_players;
    std::vector<BracketNode> m_playOrder;
};

}  // namespace meadow
