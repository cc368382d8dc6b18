#pragma once
// The one shared state object of the app. Two kinds of state:
//  - flags and counters of this run, as public fields, lost when the app ends;
//  - stored preferences, as getter/setter pairs that go straight to LocalStorage::Instance() under
//    the keys of Constants, so every read sees the last write and every write is flushed at once.
//
//   auto& settings = Settings::get();
//   settings.isCapLockOn = true;          // this run only
//   settings.isGameMusic(false);          // stored

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace meadow {

// Tournament points by player name, one entry per name, in the order of the stored lists.
using PlayerPoints = std::vector<std::pair<std::string, std::int32_t>>;

class Settings {
public:
    // Created with the defaults below on the first call, which also runs retrieveSettings().
    static Settings& get();
    // Forgets the shared object, so that the next get() starts afresh; registered with
    // ResetSharedState (a fresh data folder in tests and the test driver). References to the old
    // object must not be kept.
    static void ResetShared();

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    void initSettings() { retrieveSettings(); }
    // The three on/off preferences default to on and are written back, so they exist after the
    // first launch; then the tournament lists and points are read from the store.
    void retrieveSettings();

    // --- this run only
    bool isCapLockOn = false;
    std::int32_t isShowHowToPlay = 1;
    std::int32_t iAdShowCounter = 0;
    bool isShowDotsLine = false;
    bool isPauseScreenOpen = false;
    std::int32_t iMaxPointInAlph = 8;
    std::int32_t iCollectPointCountInAlph = 0;
    std::int32_t iWrongQusCount = 0;
    bool bTapOnMoreButton = false;
    bool bTapOnPlayButton = false;
    bool bTapOnReadButton = false;
    bool bTapOnBigWriteButton = false;
    bool bTapOnSmallWriteButton = false;
    bool bTapOnSpellButton = false;
    bool bTapOnCardButton = false;
    bool bTapOnMatchButton = false;
    bool bTapOnBoardButton = false;
    bool bTapOnAutoPlayButton = false;
    std::vector<std::string> arrOfPlayers;
    bool IsComeFromSplash = false;
    std::vector<std::string> arrTrnPlayers;
    std::vector<std::string> FinalMatchPlayer;
    PlayerPoints dicPlayerpoints;
    std::vector<std::string> arrAvatars{"avatar_1", "avatar_2", "avatar_3", "avatar_4", "avatar_5", "avatar_6"};
    std::vector<std::string> arrNames{"Player 1", "Player 2", "Player 3", "Player 4"};
    std::vector<Color> arrColors;

    // --- stored
    bool isGameMusic() const;
    void isGameMusic(bool value);
    bool isGameSoundFX() const;
    void isGameSoundFX(bool value);
    bool bAutoPlay() const;
    void bAutoPlay(bool value);
    std::int32_t iActiveReadLetter() const;
    void iActiveReadLetter(std::int32_t value);
    std::int32_t iActiveWriteLetter() const;
    void iActiveWriteLetter(std::int32_t value);
    std::int32_t iActiveSpellLetter() const;
    void iActiveSpellLetter(std::int32_t value);
    bool isGotThreeStars() const;
    void isGotThreeStars(bool value);
    bool isPrivacyContainer() const;
    void isPrivacyContainer(bool value);
    // The hidden one-card switch of the tournament help; absent reads as off.
    bool isDebugOn() const;
    void isDebugOn(bool value);
    std::int32_t iCardPerPlayer() const;
    void iCardPerPlayer(std::int32_t value);
    std::int32_t iNoUserPlayed() const;
    void iNoUserPlayed(std::int32_t value);
    // 1 easy, 2 medium, 3 hard.
    std::int32_t iDiffiCutltyLevel() const;
    void iDiffiCutltyLevel(std::int32_t value);
    // Each first stores its default name ("Red", "Green", "Blue", "Yellow") when none is stored.
    std::string Player1();
    void Player1(std::string_view value);
    std::string Player2();
    void Player2(std::string_view value);
    std::string Player3();
    void Player3(std::string_view value);
    std::string Player4();
    void Player4(std::string_view value);
    bool IsTournamentModeOn() const;
    void IsTournamentModeOn(bool value);
    bool IsTournament3PlayerOn() const;
    void IsTournament3PlayerOn(bool value);
    bool IsTournament4PlayerOn() const;
    void IsTournament4PlayerOn(bool value);
    bool IsTournamentCompleted() const;
    void IsTournamentCompleted(bool value);
    bool IsTournamentProgresSaved() const;
    void IsTournamentProgresSaved(bool value);
    std::int32_t iCurrLevel() const;
    void iCurrLevel(std::int32_t value);
    std::int32_t iCurrMatch() const;
    void iCurrMatch(std::int32_t value);
    bool isMigrateToLatestDone() const;
    void isMigrateToLatestDone(bool value);

    // The avatar picture chosen for a player, under the name followed by "AvtarId"; -1 when none.
    void SetTextureId(std::string_view avatarName, std::int32_t AvtarIndex);
    std::int32_t GetTextureId(std::string_view avatarName) const;

    // An empty list stores nothing (the stored one stays).
    void UpdateArrTrnPlayers();
    void DeleteArrTrnPlayers();
    std::vector<std::string> GetArrTrnPlayers() const;
    void UpdateFinalMatchPlayer();
    void DeleteFinalMatchPlayer();
    std::vector<std::string> GetFinalMatchPlayer() const;

    // Adds `values` to the player's points (the player moves to the end), then stores the names
    // and points as two lists.
    void iSetPointForKey(const std::string& key, std::int32_t values);
    // The points ordered highest first (ties keep their order), which also replace dicPlayerpoints;
    // nothing when there are no points. Stores nothing.
    std::optional<PlayerPoints> DicOfPont();
    void DicClear();
    void SetDicPlayerpointsFromSave();

    // The result list of one tournament match, under "L<level>M<match>".
    void SetMatchInfo(const std::vector<std::string>& arrInfo, std::int32_t level, std::int32_t match);
    std::vector<std::string> GetMatchInfo(std::int32_t level, std::int32_t match) const;
    void DeletedKey(std::int32_t level, std::int32_t match);

    // The 25 pieces of the colour board: red, blue, green, yellow, grey, black four times, then red.
    std::vector<Color> GetColorArray() const;

private:
    Settings() = default;
    static std::unique_ptr<Settings>& sharedObject();
};

}  // namespace meadow
