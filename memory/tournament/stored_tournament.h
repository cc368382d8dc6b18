#pragma once
// The tournament kept in the settings, read and written by the bracket's rules: the match scene
// asks which match to play and who plays it, and stores the finish; the progress panel reads the
// same records. The players and finalists are read as stored, so what is on the device decides.
//
//   if (const auto bracket = StoredTournament::Bracket()) {
//       const auto names = StoredTournament::PlayersOfCurrentMatch(*bracket);
//       ...
//       StoredTournament::RecordFinishedMatch(*bracket, finishingOrder);
//   }

#include <optional>
#include <string>
#include <vector>

#include "memory/tournament/tournament_bracket.h"

namespace meadow::StoredTournament {

// The form of the stored tournament; none when neither the 3- nor the 4-player flag is set.
std::optional<TournamentBracket> Bracket();

// A node's record in the settings (empty when there is none).
std::vector<std::string> RecordOf(BracketNode node);

// The stored level and match when they name a match of the bracket, else the first match without
// a record.
BracketNode CurrentMatch(const TournamentBracket& bracket);
std::vector<std::string> PlayersOf(const TournamentBracket& bracket, BracketNode node);
std::vector<std::string> PlayersOfCurrentMatch(const TournamentBracket& bracket);

// A match of the current node has ended in `finishingOrder`: its record, the points, the standings
// and finalists when they are due, and the next match (or, after the final, that the tournament is
// complete) are stored at once.
void RecordFinishedMatch(const TournamentBracket& bracket, const std::vector<std::string>& finishingOrder);

}  // namespace meadow::StoredTournament
