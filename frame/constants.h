#pragma once
// Fixed values of the app: build switches, the names of the stored keys (each equal to its own
// name), card positions, the letter tile backgrounds and the timed scene change.

#include <string>
#include <string_view>

#include "platform/core/routine.h"

namespace meadow::Constants {

inline constexpr bool isAltStoreBuild = false;
// Backgrounds always keep the normal shader, never the greyscale one.
inline constexpr bool isGreyscaleActiveted = false;

inline constexpr int MinActiveReadLetter = 1;
inline constexpr int MinActiveWriteLetter = 1;
inline constexpr int MinActiveSpellLetter = 5;

inline constexpr std::string_view NUM_ACTIVE_READ_LETTER = "NUM_ACTIVE_READ_LETTER";
inline constexpr std::string_view NUM_ACTIVE_WRITE_LETTER = "NUM_ACTIVE_WRITE_LETTER";
inline constexpr std::string_view NUM_ACTIVE_SPELL_LETTER = "NUM_ACTIVE_SPELL_LETTER";
inline constexpr std::string_view AUTO_PLAY_MODE = "AUTO_PLAY_MODE";
inline constexpr std::string_view IS_GOT_ALL_STARS = "IS_GOT_ALL_STARS";
inline constexpr std::string_view IS_GAME_MUSIC = "IS_GAME_MUSIC";
inline constexpr std::string_view IS_GAME_SOUND_FX = "IS_GAME_SOUND_FX";
inline constexpr std::string_view NUM_OF_USER_PLAYED = "NUM_OF_USER_PLAYED";
inline constexpr std::string_view NUM_OF_CARD_PER_PLAYER = "NUM_OF_CARD_PER_PLAYER";
inline constexpr std::string_view DIFFICULTY_LEVEL = "DIFFICULTY_LEVEL";
inline constexpr std::string_view PLAYER1 = "PLAYER1";
inline constexpr std::string_view PLAYER2 = "PLAYER2";
inline constexpr std::string_view PLAYER3 = "PLAYER3";
inline constexpr std::string_view PLAYER4 = "PLAYER4";
inline constexpr std::string_view IsTournamentModeOn = "IsTournamentModeOn";
inline constexpr std::string_view IsTournamentCompleted = "IsTournamentCompleted";
inline constexpr std::string_view IsTournamentProgresSaved = "IsTournamentProgresSaved";
inline constexpr std::string_view arrTrnPlayers = "arrTrnPlayers";
inline constexpr std::string_view FinalMatchPlayer = "FinalMatchPlayer";
inline constexpr std::string_view IsTournament3PlayerOn = "IsTournament3PlayerOn";
inline constexpr std::string_view IsTournament4PlayerOn = "IsTournament4PlayerOn";
inline constexpr std::string_view iCurrLevel = "iCurrLevel";
inline constexpr std::string_view iCurrMatch = "iCurrMatch";
inline constexpr std::string_view DicPlayerpointsKeys = "DicPlayerpointsKeys";
inline constexpr std::string_view DicPlayerpointsValues = "DicPlayerpointsValues";
inline constexpr std::string_view isDebugOn = "isDebugOn";

// "IS_MIGRATE_TO_LATEST_" and the progress database's latest version.
extern const std::string IS_MIGRATE_TO_LATEST;

enum class CardPos { LEFT = 0, CENTER = 1, RIGHT = 2 };

// "Letter_Button_Bg_1" to "Letter_Button_Bg_6" in turn from "a" to "z".
std::string GetButtonBgFromLetter(std::string_view letter);
// The background of a letter drawn at random from "a" to "z".
std::string GetButtonBgByRandom();

// Waits `delay` seconds of game time, then loads `sceneName` in place of the current scene. Start
// it on the screen's controller: it ends with the controller, which the load destroys.
Routine LoadScene(float delay, std::string sceneName);

}  // namespace meadow::Constants
