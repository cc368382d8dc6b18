/*
 * Exercises the settings object together with the store that keeps its values between launches.
 * The tests write through one side and read through the other, which pins down the exact keys and
 * text formats on disk. Restart plays the part of the next launch: what was stored must come back,
 * and plain run-time fields must return to their initial values. Settings::get() is called again
 * after each Restart, and no reference from before it is used.
 */
#include "frame/settings.h"

#include <gtest/gtest.h>

#include "data/storage/local_storage.h"
#include "frame/constants.h"
#include "platform/io/preference_codec.h"
#include "platform/io/read_file.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow {
namespace {

class SettingsTest : public testing::FreshDataFolder {
protected:
    // Asked for on every call, so that no test holds a store reference across a Restart.
    LocalStorage& Store() { return LocalStorage::Instance(); }
};

TEST_F(SettingsTest, FirstLaunchWritesTheThreeSwitchesOnAndToDisk) {
    // This call alone has to create the file with its defaults; no switch is set here.
    Settings::get();
    const auto text = ReadWholeFile(folder / "preferences.json");
    ASSERT_TRUE(text);
    const auto disk = DecodePreferences(*text);
    ASSERT_TRUE(disk);
    // The switches are stored as 32-bit integers, so the comparison is with an integer 1 and not
    // with true.
    for (const char* key : {"IS_GAME_MUSIC", "IS_GAME_SOUND_FX", "AUTO_PLAY_MODE"})
        EXPECT_EQ(disk->at(key), PreferenceValue(std::int32_t{1})) << key;
    // The list of keys is compared as one string, so the order of the entries and their type
    // suffixes count too.
    EXPECT_EQ(std::get<std::string>(disk->at("__KEYS")), "IS_GAME_MUSIC:int,IS_GAME_SOUND_FX:int,AUTO_PLAY_MODE:int");
}

TEST_F(SettingsTest, ASwitchTurnedOffStaysOffAfterARestart) {
    Settings::get().isGameMusic(false);
    Restart();
    EXPECT_FALSE(Settings::get().isGameMusic());
    EXPECT_TRUE(Settings::get().isGameSoundFX());
    // HasKey tells a stored 0 apart from a key that was never written.
    EXPECT_TRUE(Store().HasKey("IS_GAME_MUSIC"));
    EXPECT_EQ(Store().GetInt("IS_GAME_MUSIC"), 0);
}

TEST_F(SettingsTest, RunFlagsStartAfreshAtEveryLaunch) {
    // Both flags are public fields assigned directly, not values passed through a setter, and they
    // must not outlive the run.
    Settings::get().bTapOnPlayButton = true;
    Settings::get().isCapLockOn = true;
    Restart();
    EXPECT_FALSE(Settings::get().bTapOnPlayButton);
    EXPECT_FALSE(Settings::get().isCapLockOn);
    EXPECT_EQ(Settings::get().iMaxPointInAlph, 8);
    EXPECT_EQ(Settings::get().isShowHowToPlay, 1);
}

TEST_F(SettingsTest, PropertiesGoStraightToTheStore) {
    Settings& settings = Settings::get();
    settings.iDiffiCutltyLevel(3);
    EXPECT_EQ(Store().GetInt("DIFFICULTY_LEVEL"), 3);
    // Written behind the settings object, so reading 7 below shows that the getter looks in the
    // store and not at a copy it took earlier.
    Store().SetInt("NUM_OF_CARD_PER_PLAYER", 7);
    EXPECT_EQ(settings.iCardPerPlayer(), 7);
    settings.isMigrateToLatestDone(true);
    // The key can't be derived from the method's name. Changing its spelling would leave the value
    // saved under the old key unread.
    EXPECT_EQ(Store().GetInt("IS_MIGRATE_TO_LATEST_1"), 1);
    settings.isPrivacyContainer(true);
    EXPECT_EQ(Store().GetInt("isPrivacyContainer"), 1);
}

// A fresh install deals real hands; the switch stores what it reads back, and survives a restart.
TEST_F(SettingsTest, DebugFlagReadsWhatIsStoredAndIsOffWhenAbsent) {
    // Reading an absent flag gives false and must not write that default, unlike the player names,
    // which are stored by their first read.
    EXPECT_FALSE(Settings::get().isDebugOn());
    EXPECT_FALSE(Store().HasKey("isDebugOn"));
    Settings::get().isDebugOn(true);
    EXPECT_EQ(Store().GetInt("isDebugOn"), 1);
    Restart();
    EXPECT_TRUE(Settings::get().isDebugOn());
    Settings::get().isDebugOn(false);
    EXPECT_EQ(Store().GetInt("isDebugOn"), 0);
    EXPECT_FALSE(Settings::get().isDebugOn());
}

TEST_F(SettingsTest, PlayerNamesStoreTheirDefaultWhenFirstRead) {
    Settings& settings = Settings::get();
    // The getter does the writing: the key is absent before Player3() is read and holds "Blue"
    // afterwards.
    EXPECT_FALSE(Store().HasKey("PLAYER3"));
    EXPECT_EQ(settings.Player3(), "Blue");
    EXPECT_EQ(Store().GetString("PLAYER3"), "Blue");
    EXPECT_EQ(settings.Player1(), "Red");
    EXPECT_EQ(settings.Player2(), "Green");
    EXPECT_EQ(settings.Player4(), "Yellow");
    settings.Player4("Ann");
    EXPECT_EQ(settings.Player4(), "Ann");
}

// Zero is a valid id, so "not set" needs a value of its own, -1. The key is the player's name with
// "AvtarId" joined on without a separator.
TEST_F(SettingsTest, TextureIdIsMinusOneUntilSetAndZeroCounts) {
    Settings& settings = Settings::get();
    EXPECT_EQ(settings.GetTextureId("Player 1"), -1);
    settings.SetTextureId("Player 1", 0);
    EXPECT_EQ(settings.GetTextureId("Player 1"), 0);
    EXPECT_TRUE(Store().HasKey("Player 1AvtarId"));
}

// One row of the points test: the additions in the order they are made, then the two
// comma-separated texts expected in the store. The first name belongs to the first number, the
// second name to the second number, and so on.
struct PointsCase {
    const char* name;
    std::vector<std::pair<std::string, int>> additions;
    const char* storedNames;
    const char* storedPoints;
};

// Adds a case parameter to the settings fixture, so each row starts with its own fresh data
// folder.
class SettingsPoints : public SettingsTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(SettingsPoints, EveryAdditionIsStoredAsTwoLists) {
    for (const auto& [name, points] : GetParam().additions) Settings::get().iSetPointForKey(name, points);
    EXPECT_EQ(Store().GetString("DicPlayerpointsKeys"), GetParam().storedNames);
    EXPECT_EQ(Store().GetString("DicPlayerpointsValues"), GetParam().storedPoints);
    // The next run reads the same points back.
    const PlayerPoints held = Settings::get().dicPlayerpoints;
    // The points held from before are a copy by value, so they can still be compared once the
    // restart has replaced the settings.
    Restart();
    EXPECT_EQ(Settings::get().dicPlayerpoints, held);
}

// Points for a repeated name add up and its entry moves to the end: Red 3, Green 1, Red 2 leaves
// Green with 1 followed by Red with 3 + 2 = 5. Zero and negative totals are kept as entries like
// any other.
INSTANTIATE_TEST_SUITE_P(
    Additions, SettingsPoints,
    ::testing::Values(PointsCase{"OnePlayerTwice", {{"Red", 3}, {"Red", 2}}, "Red", "5"},
                      PointsCase{"TwoPlayers", {{"Red", 3}, {"Green", 1}}, "Red,Green", "3,1"},
                      PointsCase{"AddedPlayerMovesLast", {{"Red", 3}, {"Green", 1}, {"Red", 2}}, "Green,Red", "1,5"},
                      PointsCase{"NegativeAndZero", {{"Red", 0}, {"Blue", -2}}, "Red,Blue", "0,-2"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SettingsTest, PointsOrderedHighestFirstTiesKeepTheirOrder) {
    Settings& settings = Settings::get();
    // With no points at all the result is nullopt, not an empty list, so callers have to tell the
    // two apart.
    EXPECT_EQ(settings.DicOfPont(), std::nullopt);
    settings.iSetPointForKey("Red", 2);
    settings.iSetPointForKey("Green", 5);
    settings.iSetPointForKey("Blue", 2);
    // Green leads with 5. Red and Blue tie at 2 and stay in the order they were added, which
    // requires a stable ordering.
    const PlayerPoints expected{{"Green", 5}, {"Red", 2}, {"Blue", 2}};
    EXPECT_EQ(settings.DicOfPont(), expected);
    // The call also reorders the list held in memory, while the stored text keeps the order of the
    // additions.
    EXPECT_EQ(settings.dicPlayerpoints, expected);
    // Ordering stores nothing.
    EXPECT_EQ(Store().GetString("DicPlayerpointsKeys"), "Red,Green,Blue");
}

TEST_F(SettingsTest, ClearedPointsAreGoneFromTheStore) {
    Settings::get().iSetPointForKey("Red", 2);
    Settings::get().DicClear();
    EXPECT_TRUE(Settings::get().dicPlayerpoints.empty());
    Restart();
    EXPECT_TRUE(Settings::get().dicPlayerpoints.empty());
    EXPECT_FALSE(Store().HasKey("DicPlayerpointsValues"));
}

TEST_F(SettingsTest, StoredPointsThatDoNotPairUpAreLeftOut) {
    // Four names meet three values. Red takes 1, Green is dropped because "x" is no number, the
    // second Red is dropped as a duplicate, and Blue has no value left. Only Red with 1 remains.
    Store().SetStringArray("DicPlayerpointsKeys", {"Red", "Green", "Red", "Blue"});
    Store().SetStringArray("DicPlayerpointsValues", {"1", "x", "3"});
    Restart();
    EXPECT_EQ(Settings::get().dicPlayerpoints, (PlayerPoints{{"Red", 1}}));
}

TEST_F(SettingsTest, TournamentPlayerLists) {
    Settings& settings = Settings::get();
    EXPECT_TRUE(settings.GetArrTrnPlayers().empty());
    settings.arrTrnPlayers = {"Red", "Green", "Blue"};
    settings.UpdateArrTrnPlayers();
    settings.arrTrnPlayers.clear();
    settings.UpdateArrTrnPlayers();  // an empty list keeps the stored one
    // The field was cleared above, so these three names have to come from the store.
    EXPECT_EQ(settings.GetArrTrnPlayers(), (std::vector<std::string>{"Red", "Green", "Blue"}));
    Restart();
    EXPECT_EQ(Settings::get().arrTrnPlayers, (std::vector<std::string>{"Red", "Green", "Blue"}));
    // Deleting is the way to empty the stored list, since updating with an empty one leaves it as
    // it was.
    Settings::get().DeleteArrTrnPlayers();
    EXPECT_TRUE(Settings::get().GetArrTrnPlayers().empty());

    Settings::get().FinalMatchPlayer = {"Red", "Blue"};
    Settings::get().UpdateFinalMatchPlayer();
    EXPECT_EQ(Store().GetString("FinalMatchPlayer"), "Red,Blue");
}

// An empty text must give a list with no entries, not a list holding one empty name.
TEST_F(SettingsTest, AnEmptyStoredStringReadsAsAnEmptyList) {
    Store().SetString("arrTrnPlayers", "");
    Store().SetString("L0M1", "");
    EXPECT_TRUE(Settings::get().GetArrTrnPlayers().empty());
    EXPECT_TRUE(Settings::get().GetMatchInfo(0, 1).empty());
    EXPECT_TRUE(Settings::get().arrTrnPlayers.empty());
}

TEST_F(SettingsTest, MatchResultsUnderLevelAndMatchKeys) {
    Settings& settings = Settings::get();
    // The list comes first, then the level and the match. The two numbers are joined into the key
    // without padding, so level 1 and match 100 give "L1M100".
    settings.SetMatchInfo({"Red-3", "Blue-1"}, 0, 1);
    settings.SetMatchInfo({"Green-2"}, 1, 100);
    EXPECT_EQ(Store().GetString("L0M1"), "Red-3,Blue-1");
    EXPECT_EQ(Store().GetString("L1M100"), "Green-2");
    EXPECT_EQ(settings.GetMatchInfo(0, 1), (std::vector<std::string>{"Red-3", "Blue-1"}));
    // A level and match that were never stored read as an empty list, the same as after DeletedKey
    // below.
    EXPECT_TRUE(settings.GetMatchInfo(2, 0).empty());
    settings.DeletedKey(0, 1);
    EXPECT_TRUE(settings.GetMatchInfo(0, 1).empty());
}

TEST_F(SettingsTest, ColourBoardHasTwentyFivePiecesOfSixColours) {
    const auto colours = Settings::get().GetColorArray();
    // Six colours repeat in order: four full rounds make 24 pieces, and the last one, index 24,
    // starts a fifth round with the first colour, as 24 % 6 = 0.
    ASSERT_EQ(colours.size(), 25u);
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    EXPECT_EQ(colours[3], yellow);
    EXPECT_EQ(colours[4], (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(colours[5], (Color{0, 0, 0, 1}));
    // The first six entries serve as the pattern, so the comparison starts at 6; the last piece is
    // checked against red by value.
    for (std::size_t i = 6; i < 24; ++i) EXPECT_EQ(colours[i], colours[i % 6]) << i;
    EXPECT_EQ(colours[24], (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace meadow
