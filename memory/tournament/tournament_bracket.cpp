/*
 * Works out the pairings, points and progress of a tournament and leaves all storing to the
 * caller. The play order made in the constructor decides which nodes are matches and what follows
 * each. PlayersOf turns earlier records into the pairing for a node; Finish turns a finishing
 * order into the changes to store. When Finish sets standingsDue, the points have to be stored
 * before the ranked totals go to AfterLevelZero. Entry and NameOf belong together, as records are
 * written with one and read back with the other.
 */
#include "memory/tournament/tournament_bracket.h"

#include <algorithm>

#include "platform/ui/utf8.h"

namespace meadow {
namespace {

constexpr std::size_t kShortNameLength = 4;

constexpr BracketNode kLastOfLevelZero{0, 2};
constexpr BracketNode kFirstSemi{1, 0};
constexpr BracketNode kSecondSemi{1, 1};
constexpr BracketNode kFinal{2, 0};
constexpr BracketNode kStandingsNode{0, TournamentBracket::kResultMatch};
constexpr BracketNode kSemiResultsNode{1, TournamentBracket::kResultMatch};

}  // namespace

TournamentBracket::TournamentBracket(int players) : m_players(players >= 4 ? 4 : 3) {
    m_playOrder = {{0, 0}, {0, 1}, {0, 2}, kFirstSemi};
    if (m_players == 4) m_playOrder.push_back(kSecondSemi);
    m_playOrder.push_back(kFinal);
}

// Result nodes are not in the play order, so a position such as (0, 100) is refused.
bool TournamentBracket::IsMatch(BracketNode node) const {
    return std::find(m_playOrder.begin(), m_playOrder.end(), node) != m_playOrder.end();
}

std::optional<BracketNode> TournamentBracket::NextAfter(BracketNode node) const {
    const auto at = std::find(m_playOrder.begin(), m_playOrder.end(), node);
    if (at == m_playOrder.end() || at + 1 == m_playOrder.end()) return std::nullopt;
    return *(at + 1);
}

std::vector<BracketNode> TournamentBracket::NodesOfLevel(int level) const {
    switch (level) {
        case 0: return {{0, 0}, {0, 1}, {0, 2}, kStandingsNode};
        case 1: return m_players == 4 ? std::vector<BracketNode>{kFirstSemi, kSecondSemi, kSemiResultsNode}
                                      : std::vector<BracketNode>{kFirstSemi};
        case 2: return {kFinal};
        default: return {};
    }
}

std::vector<std::string> TournamentBracket::NamesIn(const std::vector<std::string>& record) const {
    std::vector<std::string> names;
    for (const std::string& entry : record) names.push_back(NameOf(entry));
    return names;
}

std::vector<std::string> TournamentBracket::PlayersOf(BracketNode node, const std::vector<std::string>& everyone,
                                                      const RecordOf& records,
                                                      const std::vector<std::string>& finalists) const {
    std::vector<std::string> players;
    if (node.level == 1) {
        const std::vector<std::string> standings = NamesIn(records(kStandingsNode));
        // With standings Ann, Ben, Cat, Dan, four players give Ann v Dan, then Ben v Cat; with
        // Ann, Ben, Cat, Ben meets Cat while Ann waits. A shorter record leaves players empty for
        // the check at the end.
        if (standings.size() >= static_cast<std::size_t>(m_players)) {
            if (m_players == 3)
                players = {standings[1], standings[2]};
            else if (node == kFirstSemi)
                players = {standings[0], standings[3]};
            else
                players = {standings[1], standings[2]};
        }
    } else if (node.level == 2) {
        players = finalists;
    }
    // A single finalist, or one name listed twice, also ends here and opens the match to everyone.
    if (node.level == 0 || players.size() != 2 || players[0] == players[1]) return everyone;
    return players;
}

TournamentBracket::Result TournamentBracket::Finish(BracketNode node, const std::vector<std::string>& finishingOrder,
                                                    const RecordOf& records,
                                                    const std::vector<std::string>& finalists) const {
    Result result;
    const int count = static_cast<int>(finishingOrder.size());
    std::vector<std::string> record;
    for (int place = 0; place < count; ++place) {
        const std::string& name = finishingOrder[static_cast<std::size_t>(place)];
        // Four finishers earn 3, 2, 1 and 0; the two in a semi-final earn 1 and 0.
        const int points = Points(count, place);
        record.push_back(Entry(name, points));
        result.points.emplace_back(name, points);
    }
    result.records.emplace_back(node, record);
    result.standingsDue = node == kLastOfLevelZero;
    if (!finishingOrder.empty()) {
        const std::string& winner = finishingOrder.front();
        if (m_players == 3 && node == kFirstSemi) {
            // The list should already hold the leader from AfterLevelZero, so {Ann} becomes {Ann,
            // Ben}. If it was empty, only the winner is in it, and PlayersOf then gives the final
            // to everyone.
            std::vector<std::string> joined = finalists;
            joined.push_back(winner);
            result.finalists = joined;
        } else if (m_players == 4 && node == kSecondSemi) {
            // A record is in finishing order, so its front entry is the winner. The result node
            // takes whole entries, such as "Ann-1" and "Ben-1", while the finalists take bare
            // names. Without the first record neither is set.
            const std::vector<std::string> firstSemi = records(kFirstSemi);
            if (!firstSemi.empty()) {
                result.records.emplace_back(kSemiResultsNode, std::vector<std::string>{firstSemi.front(), record.front()});
                result.finalists = std::vector<std::string>{NameOf(firstSemi.front()), winner};
            }
        }
    }
    result.next = NextAfter(node);
    return result;
}

TournamentBracket::Standings TournamentBracket::AfterLevelZero(
    const std::vector<std::pair<std::string, int>>& pointsBestFirst) const {
    Standings standings;
    for (const auto& [name, points] : pointsBestFirst) standings.record.push_back(Entry(name, points));
    // With four players the finalists stay empty until the second semi-final is over.
    if (m_players == 3 && !pointsBestFirst.empty()) standings.finalists = {pointsBestFirst.front().first};
    return standings;
}

// A place beyond the number of players gives 0, never a negative score.
int TournamentBracket::Points(int matchPlayers, int place) { return std::max(0, matchPlayers - 1 - place); }

std::string TournamentBracket::Entry(std::string_view name, int points) {
    return std::string(name) + "-" + std::to_string(points);
}

// "Mary-Ann-2" gives "Mary-Ann"; an entry without a dash comes back whole.
std::string TournamentBracket::NameOf(std::string_view entry) {
    const auto dash = entry.rfind('-');
    return std::string(dash == std::string_view::npos ? entry : entry.substr(0, dash));
}

std::string TournamentBracket::ShortName(std::string_view name) {
    return std::string(utf8::Prefix(name, kShortNameLength));
}

}  // namespace meadow
