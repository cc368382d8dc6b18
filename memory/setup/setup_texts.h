#pragma once
// What the match set-up's panels say, written for a parent reading along with a child.

namespace meadow::setup_texts {

inline constexpr const char* kEasy = "Easy";
inline constexpr const char* kMedium = "Medium";
inline constexpr const char* kHard = "Hard";
inline constexpr const char* kGo = "Go!";
inline constexpr const char* kTournament = "Tournament";

inline constexpr const char* kAlertTitle = "Not enough players";
inline constexpr const char* kAlert =
    "A tournament is for 3 or 4 players. Choose Medium or Hard, and tick 3 or 4 players.";
inline constexpr const char* kAlertOk = "OK";

inline constexpr const char* kTournamentTitle = "Tournament";
inline constexpr const char* kTournamentSaved =
    "You have a tournament that is not finished yet. Carry on where you stopped, or start a new one?";
inline constexpr const char* kCarryOn = "Carry on";
inline constexpr const char* kNewTournament = "New one";
// Shown while the tournament help's one-card switch is on.
inline constexpr const char* kOneCardMark = "1 card";

inline constexpr const char* kTypeName = "Type a name";

inline constexpr const char* kCardsTitle = "How many cards?";

}  // namespace meadow::setup_texts
