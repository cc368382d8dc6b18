/*
 * Keeps one Settings object that mixes plain fields with accessors over LocalStorage. get()
 * creates it on first use and calls retrieveSettings, which writes a default for absent on/off
 * preferences and copies the tournament lists and points into fields. From then on fields and
 * stored copies are separate: a changed player list reaches the store through its Update method,
 * while iSetPointForKey writes the points out on each call. Match results go straight to the store
 * under a key made from level and match. ResetShared drops the object, and the next get() loads
 * everything again.
 */
#include "frame/settings.h"

#include <algorithm>
#include <charconv>

#include "data/storage/local_storage.h"
#include "frame/constants.h"
#include "platform/core/shared_state.h"
#include "platform/io/log.h"

namespace meadow {
namespace {

constexpr std::string_view kPrivacyContainer = "isPrivacyContainer";
constexpr std::string_view kAvatarSuffix = "AvtarId";

LocalStorage& Store() { return LocalStorage::Instance(); }

bool ReadBool(std::string_view key) { return Store().GetBool(key); }
std::int32_t ReadInt(std::string_view key) { return Store().GetInt(key); }
// A list that was never stored reads as an empty one, so callers cannot tell the two apart.
std::vector<std::string> ReadList(std::string_view key) { return Store().GetStringArray(key).value_or(std::vector<std::string>{}); }

// Reading a name can write to the store: the default is saved on the first read, and later reads
// return that saved value. This is why the Player getters are not const.
std::string ReadPlayer(std::string_view key, std::string_view defaultName) {
    if (!Store().HasKey(key)) Store().SetString(key, defaultName);
    return Store().GetString(key).value_or(std::string());
}

// Level 2, match 1 gives "L2M1". The letters keep the numbers apart: level 1, match 12 is "L1M12"
// and level 11, match 2 is "L11M2".
std::string MatchKey(std::int32_t level, std::int32_t match) {
    return "L" + std::to_string(level) + "M" + std::to_string(match);
}

// A linear search that compares names exactly, so "red" and "Red" are two players. It returns
// end() when the name is not held.
PlayerPoints::iterator FindPlayer(PlayerPoints& points, const std::string& name) {
    return std::find_if(points.begin(), points.end(), [&](const auto& entry) { return entry.first == name; });
}

// Accepts a text only when the whole of it is one number that fits 32 bits. "12" gives 12 and "-3"
// gives -3, while "12a" stops before the "a" and gives nothing, as do an empty text and a number
// out of range.
std::optional<std::int32_t> ParsePoints(const std::string& text) {
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The owning pointer lives in a function-local static, so it is constructed on first use,
// whichever caller comes first.
std::unique_ptr<Settings>& Settings::sharedObject() {
    static std::unique_ptr<Settings> shared;
    return shared;
}

Settings& Settings::get() {
    auto& shared = sharedObject();
    if (!shared) {
        // The reset is registered once for the process, although the object itself may be created
        // again after each reset.
        static const bool forgetsWithTheRun = (RegisterSharedStateReset(&Settings::ResetShared), true);
        (void)forgetsWithTheRun;
        // The constructor is private, so std::make_unique could not reach it.
        shared.reset(new Settings());
        shared->retrieveSettings();
    }
    return *shared;
}

void Settings::ResetShared() { sharedObject().reset(); }

// Can run again on a live object through initSettings(). The two player lists are then replaced by
// the stored ones, dropping changes not yet written, but points already held stay as they are and
// only names not held yet are added.
void Settings::retrieveSettings() {
    // HasKey separates a preference that was never stored from one stored as off. Without it, a
    // player's choice to turn music off would be undone at the next launch.
    auto storedOrOn = [](std::string_view key) { return Store().HasKey(key) ? ReadBool(key) : true; };
    isGameMusic(storedOrOn(Constants::IS_GAME_MUSIC));
    isGameSoundFX(storedOrOn(Constants::IS_GAME_SOUND_FX));
    bAutoPlay(storedOrOn(Constants::AUTO_PLAY_MODE));
    arrTrnPlayers = GetArrTrnPlayers();
    FinalMatchPlayer = GetFinalMatchPlayer();
    SetDicPlayerpointsFromSave();
}

// --- stored preferences

bool Settings::isGameMusic() const { return ReadBool(Constants::IS_GAME_MUSIC); }
void Settings::isGameMusic(bool value) { Store().SetBool(Constants::IS_GAME_MUSIC, value); }
bool Settings::isGameSoundFX() const { return ReadBool(Constants::IS_GAME_SOUND_FX); }
void Settings::isGameSoundFX(bool value) { Store().SetBool(Constants::IS_GAME_SOUND_FX, value); }
bool Settings::bAutoPlay() const { return ReadBool(Constants::AUTO_PLAY_MODE); }
void Settings::bAutoPlay(bool value) { Store().SetBool(Constants::AUTO_PLAY_MODE, value); }
std::int32_t Settings::iActiveReadLetter() const { return ReadInt(Constants::NUM_ACTIVE_READ_LETTER); }
void Settings::iActiveReadLetter(std::int32_t value) { Store().SetInt(Constants::NUM_ACTIVE_READ_LETTER, value); }
std::int32_t Settings::iActiveWriteLetter() const { return ReadInt(Constants::NUM_ACTIVE_WRITE_LETTER); }
void Settings::iActiveWriteLetter(std::int32_t value) { Store().SetInt(Constants::NUM_ACTIVE_WRITE_LETTER, value); }
std::int32_t Settings::iActiveSpellLetter() const { return ReadInt(Constants::NUM_ACTIVE_SPELL_LETTER); }
void Settings::iActiveSpellLetter(std::int32_t value) { Store().SetInt(Constants::NUM_ACTIVE_SPELL_LETTER, value); }
bool Settings::isGotThreeStars() const { return ReadBool(Constants::IS_GOT_ALL_STARS); }
void Settings::isGotThreeStars(bool value) { Store().SetBool(Constants::IS_GOT_ALL_STARS, value); }
bool Settings::isPrivacyContainer() const { return ReadBool(kPrivacyContainer); }
void Settings::isPrivacyContainer(bool value) { Store().SetBool(kPrivacyContainer, value); }
bool Settings::isDebugOn() const { return ReadBool(Constants::isDebugOn); }
void Settings::isDebugOn(bool value) { Store().SetBool(Constants::isDebugOn, value); }
std::int32_t Settings::iCardPerPlayer() const { return ReadInt(Constants::NUM_OF_CARD_PER_PLAYER); }
void Settings::iCardPerPlayer(std::int32_t value) { Store().SetInt(Constants::NUM_OF_CARD_PER_PLAYER, value); }
std::int32_t Settings::iNoUserPlayed() const { return ReadInt(Constants::NUM_OF_USER_PLAYED); }
void Settings::iNoUserPlayed(std::int32_t value) { Store().SetInt(Constants::NUM_OF_USER_PLAYED, value); }
std::int32_t Settings::iDiffiCutltyLevel() const { return ReadInt(Constants::DIFFICULTY_LEVEL); }
void Settings::iDiffiCutltyLevel(std::int32_t value) { Store().SetInt(Constants::DIFFICULTY_LEVEL, value); }
std::string Settings::Player1() { return ReadPlayer(Constants::PLAYER1, "Red"); }
void Settings::Player1(std::string_view value) { Store().SetString(Constants::PLAYER1, value); }
std::string Settings::Player2() { return ReadPlayer(Constants::PLAYER2, "Green"); }
void Settings::Player2(std::string_view value) { Store().SetString(Constants::PLAYER2, value); }
std::string Settings::Player3() { return ReadPlayer(Constants::PLAYER3, "Blue"); }
void Settings::Player3(std::string_view value) { Store().SetString(Constants::PLAYER3, value); }
std::string Settings::Player4() { return ReadPlayer(Constants::PLAYER4, "Yellow"); }
void Settings::Player4(std::string_view value) { Store().SetString(Constants::PLAYER4, value); }
bool Settings::IsTournamentModeOn() const { return ReadBool(Constants::IsTournamentModeOn); }
void Settings::IsTournamentModeOn(bool value) { Store().SetBool(Constants::IsTournamentModeOn, value); }
bool Settings::IsTournament3PlayerOn() const { return ReadBool(Constants::IsTournament3PlayerOn); }
void Settings::IsTournament3PlayerOn(bool value) { Store().SetBool(Constants::IsTournament3PlayerOn, value); }
bool Settings::IsTournament4PlayerOn() const { return ReadBool(Constants::IsTournament4PlayerOn); }
void Settings::IsTournament4PlayerOn(bool value) { Store().SetBool(Constants::IsTournament4PlayerOn, value); }
bool Settings::IsTournamentCompleted() const { return ReadBool(Constants::IsTournamentCompleted); }
void Settings::IsTournamentCompleted(bool value) { Store().SetBool(Constants::IsTournamentCompleted, value); }
bool Settings::IsTournamentProgresSaved() const { return ReadBool(Constants::IsTournamentProgresSaved); }
void Settings::IsTournamentProgresSaved(bool value) { Store().SetBool(Constants::IsTournamentProgresSaved, value); }
std::int32_t Settings::iCurrLevel() const { return ReadInt(Constants::iCurrLevel); }
void Settings::iCurrLevel(std::int32_t value) { Store().SetInt(Constants::iCurrLevel, value); }
std::int32_t Settings::iCurrMatch() const { return ReadInt(Constants::iCurrMatch); }
void Settings::iCurrMatch(std::int32_t value) { Store().SetInt(Constants::iCurrMatch, value); }
bool Settings::isMigrateToLatestDone() const { return ReadBool(Constants::IS_MIGRATE_TO_LATEST); }
void Settings::isMigrateToLatestDone(bool value) { Store().SetBool(Constants::IS_MIGRATE_TO_LATEST, value); }

void Settings::SetTextureId(std::string_view avatarName, std::int32_t AvtarIndex) {
    // The name comes first in the key: "Red" is stored under "RedAvtarId". A renamed player
    // therefore has a different key, and the index saved under the old name is not found.
    Store().SetInt(std::string(avatarName) + std::string(kAvatarSuffix), AvtarIndex);
}

std::int32_t Settings::GetTextureId(std::string_view avatarName) const {
    const std::string key = std::string(avatarName) + std::string(kAvatarSuffix);
    // Asking for the key first keeps a stored index of 0 distinct from no choice at all, which is
    // -1.
    return Store().HasKey(key) ? Store().GetInt(key) : -1;
}

// --- tournament lists

void Settings::UpdateArrTrnPlayers() {
    // Writing an empty list is skipped, so clearing the field and calling this does not clear the
    // store; DeleteArrTrnPlayers does that.
    if (!arrTrnPlayers.empty()) Store().SetStringArray(Constants::arrTrnPlayers, arrTrnPlayers);
}
// Removes the stored list only. The field arrTrnPlayers keeps its names, and a later
// UpdateArrTrnPlayers would store them again.
void Settings::DeleteArrTrnPlayers() { Store().DeleteKey(Constants::arrTrnPlayers); }
std::vector<std::string> Settings::GetArrTrnPlayers() const { return ReadList(Constants::arrTrnPlayers); }

void Settings::UpdateFinalMatchPlayer() {
    if (!FinalMatchPlayer.empty()) Store().SetStringArray(Constants::FinalMatchPlayer, FinalMatchPlayer);
}
void Settings::DeleteFinalMatchPlayer() { Store().DeleteKey(Constants::FinalMatchPlayer); }
// Reads the store, not the field FinalMatchPlayer, so changes that were not written with
// UpdateFinalMatchPlayer do not show here.
std::vector<std::string> Settings::GetFinalMatchPlayer() const { return ReadList(Constants::FinalMatchPlayer); }

// --- tournament points

void Settings::iSetPointForKey(const std::string& key, std::int32_t values) {
    log::Info("[Settings] iSetPointForKey - points held: " + std::to_string(dicPlayerpoints.size()));
    // The old entry is folded into the new one and erased, which keeps one entry per name. With
    // Red 3, Blue 2 held, adding 4 to Red leaves Blue 2, Red 7.
    if (const auto found = FindPlayer(dicPlayerpoints, key); found != dicPlayerpoints.end()) {
        values += found->second;
        dicPlayerpoints.erase(found);
    }
    dicPlayerpoints.emplace_back(key, values);
    // The store takes lists of strings, so the pairs are split in two. Position i in one list
    // belongs to position i in the other, and SetDicPlayerpointsFromSave relies on that.
    std::vector<std::string> names;
    std::vector<std::string> points;
    for (const auto& [name, point] : dicPlayerpoints) {
        names.push_back(name);
        points.push_back(std::to_string(point));
    }
    Store().SetStringArray(Constants::DicPlayerpointsKeys, names);
    Store().SetStringArray(Constants::DicPlayerpointsValues, points);
}

std::optional<PlayerPoints> Settings::DicOfPont() {
    if (dicPlayerpoints.empty()) return std::nullopt;
    // Sorts the field itself, so the new order also reaches the store at the next iSetPointForKey.
    // The sort is stable: Red 2, Blue 5, Green 2 becomes Blue 5, Red 2, Green 2.
    std::stable_sort(dicPlayerpoints.begin(), dicPlayerpoints.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // The caller gets a copy; changing it does not touch dicPlayerpoints.
    return dicPlayerpoints;
}

// Clears the field and both stored lists together, so that a later load cannot bring the old
// points back.
void Settings::DicClear() {
    dicPlayerpoints.clear();
    Store().DeleteKey(Constants::DicPlayerpointsKeys);
    Store().DeleteKey(Constants::DicPlayerpointsValues);
}

// Adds to what dicPlayerpoints already holds and does not clear it first. When either list is
// absent from the store, nothing changes.
void Settings::SetDicPlayerpointsFromSave() {
    const auto names = Store().GetStringArray(Constants::DicPlayerpointsKeys);
    if (!names) return;
    const auto points = Store().GetStringArray(Constants::DicPlayerpointsValues);
    if (!points) return;
    // The two lists are written together; anything that does not pair up is left out.
    if (names->size() != points->size())
        log::Warning("[Settings] stored points: " + std::to_string(names->size()) + " names but " +
                     std::to_string(points->size()) + " values");
    // Reading stops at the shorter list: three names with two values give two pairs, and the third
    // name is dropped.
    const std::size_t pairs = std::min(names->size(), points->size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto point = ParsePoints((*points)[i]);
        // For a name that occurs twice, the first entry wins. The check also covers names held
        // before the load, so their points are neither replaced nor added to.
        if (!point || FindPlayer(dicPlayerpoints, (*names)[i]) != dicPlayerpoints.end()) {
            log::Warning("[Settings] stored points: left out \"" + (*names)[i] + "\" = \"" + (*points)[i] + "\"");
            continue;
        }
        dicPlayerpoints.emplace_back((*names)[i], *point);
    }
}

// --- tournament matches

void Settings::SetMatchInfo(const std::vector<std::string>& arrInfo, std::int32_t level, std::int32_t match) {
    const std::string key = MatchKey(level, match);
    log::Info("[Settings] SetMatchInfo " + key);
    Store().SetStringArray(key, arrInfo);
}

// A match with no stored result gives an empty list.
std::vector<std::string> Settings::GetMatchInfo(std::int32_t level, std::int32_t match) const {
    const std::string key = MatchKey(level, match);
    log::Info("[Settings] GetMatchInfo " + key);
    return ReadList(key);
}

// Removes the result of this one match; other matches have keys of their own and stay.
void Settings::DeletedKey(std::int32_t level, std::int32_t match) {
    const std::string key = MatchKey(level, match);
    log::Info("[Settings] DeletedKey " + key);
    Store().DeleteKey(key);
}

std::vector<Color> Settings::GetColorArray() const {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color green{0, 1, 0, 1};
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Color black{0, 0, 0, 1};
    std::vector<Color> colours;
    // Four rounds of six colours make 24, and the last red makes 25. Index i has the colour at i %
    // 6, and the final red keeps to this, as 24 % 6 is 0.
    for (int round = 0; round < 4; ++round) colours.insert(colours.end(), {red, blue, green, yellow, grey, black});
    colours.push_back(red);
    return colours;
}

}  // namespace meadow
