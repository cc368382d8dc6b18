/*
 * Connects the bracket's rules to the saved settings and keeps no state of its own. Reading goes
 * from the player-count flags to a bracket, then to the current node and its players.
 * RecordFinishedMatch goes the other way: it asks the bracket what a finish changes, writes that
 * back, and ends with the position that the next CurrentMatch call reads.
 */
#include "memory/tournament/stored_tournament.h"

#include "frame/settings.h"

namespace meadow::StoredTournament {

// The three-player flag wins if both are set.
std::optional<TournamentBracket> Bracket() {
    Settings& settings = Settings::get();
    if (settings.IsTournament3PlayerOn()) return TournamentBracket(3);
    if (settings.IsTournament4PlayerOn()) return TournamentBracket(4);
    return std::nullopt;
}

std::vector<std::string> RecordOf(BracketNode node) { return Settings::get().GetMatchInfo(node.level, node.match); }

BracketNode CurrentMatch(const TournamentBracket& bracket) {
    Settings& settings = Settings::get();
    const BracketNode stored{settings.iCurrLevel(), settings.iCurrMatch()};
    if (bracket.IsMatch(stored)) return stored;
    for (const BracketNode& node : bracket.PlayOrder())
        if (RecordOf(node).empty()) return node;
    // Reached when each match has a record: the final is then the current match.
    return bracket.PlayOrder().back();
}

std::vector<std::string> PlayersOf(const TournamentBracket& bracket, BracketNode node) {
    Settings& settings = Settings::get();
    return bracket.PlayersOf(node, settings.GetArrTrnPlayers(), &RecordOf, settings.GetFinalMatchPlayer());
}

std::vector<std::string> PlayersOfCurrentMatch(const TournamentBracket& bracket) {
    return PlayersOf(bracket, CurrentMatch(bracket));
}

void RecordFinishedMatch(const TournamentBracket& bracket, const std::vector<std::string>& finishingOrder) {
    Settings& settings = Settings::get();
    const BracketNode node = CurrentMatch(bracket);
    settings.FinalMatchPlayer = settings.GetFinalMatchPlayer();
    // Finish sees the records as they were before this match; for the second semi-final it needs
    // the first one's, stored by an earlier call.
    const TournamentBracket::Result result = bracket.Finish(node, finishingOrder, &RecordOf, settings.FinalMatchPlayer);
    for (const auto& [recorded, record] : result.records) settings.SetMatchInfo(record, recorded.level, recorded.match);
    // In finishing order: a player's points move them behind those already stored, so equal
    // totals keep the order of this match.
    for (const auto& [name, points] : result.points) settings.iSetPointForKey(name, points);
    if (result.standingsDue) {
        // Has to follow the points loop, because the ranking must include this third match.
        const auto ordered = settings.DicOfPont();
        const TournamentBracket::Standings standings = bracket.AfterLevelZero(ordered.value_or(PlayerPoints{}));
        settings.SetMatchInfo(standings.record, 0, TournamentBracket::kResultMatch);
        // Empty with four players, so the stored finalists are deleted below.
        settings.FinalMatchPlayer = standings.finalists;
    }
    if (result.finalists) settings.FinalMatchPlayer = *result.finalists;
    if (settings.FinalMatchPlayer.empty())
        settings.DeleteFinalMatchPlayer();
    else
        settings.UpdateFinalMatchPlayer();
    if (result.next) {
        settings.iCurrLevel(result.next->level);
        settings.iCurrMatch(result.next->match);
    } else {
        // The stored level and match stay on the final, so CurrentMatch goes on returning it.
        settings.IsTournamentCompleted(true);
    }
}

}  // namespace meadow::StoredTournament
