// When a change cannot be saved a grown-up is told once, by a note that stops no tap, and the store
// saves at the next change once it can.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "frame/constants.h"
#include "frame/save_problem_note.h"
#include "platform/io/preference_codec.h"
#include "platform/io/read_file.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

constexpr const char* kNote = "SaveProblemNote/Note";

// The data folder turns into a file: every write fails, as on a broken disk.
void BreakDataFolder(const std::filesystem::path& folder) {
    std::filesystem::rename(folder, folder.string() + ".moved");
    std::ofstream(folder) << "not a folder";
}

void MendDataFolder(const std::filesystem::path& folder) {
    std::filesystem::remove(folder);
    std::filesystem::rename(folder.string() + ".moved", folder);
}

std::optional<std::int32_t> StoredInt(const std::filesystem::path& folder, std::string_view key) {
    const auto text = ReadWholeFile(folder / "preferences.json");
    const auto values = text ? DecodePreferences(*text) : std::nullopt;
    const auto found = values ? values->find(key) : PreferenceMap::const_iterator{};
    if (!values || found == values->end()) return std::nullopt;
    return std::get<std::int32_t>(found->second);
}

TEST(SaveProblemNote, ShowsOnceWhenAChangeCannotBeSavedStopsNoTapAndTheNextChangeSaves) {
    Driver d(LettersAt("InGameScreen"));
    d.Advance(1);
    ASSERT_TRUE(d.Find(kNote));
    EXPECT_FALSE(d.IsActive(kNote)) << "nothing to say while saving works";

    BreakDataFolder(d.dataDir());
    ASSERT_TRUE(d.Tap("SoundButton"));
    d.Frames(1);
    ASSERT_TRUE(d.IsActive(kNote));
    EXPECT_EQ(d.Text(kNote), "Settings can't be saved");

    // The child plays on: a tap goes through to the play button, and the note goes along to the menu.
    ASSERT_TRUE(d.Tap("PlayButton"));
    d.Advance(1);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
    EXPECT_TRUE(d.IsActive(kNote));
    d.Advance(SaveProblemNote::kShownSeconds);
    EXPECT_FALSE(d.IsActive(kNote)) << "a few seconds, then it goes";

    // Once saving works, the next change saves what was pending too.
    MendDataFolder(d.dataDir());
    ASSERT_TRUE(d.Tap("AutoPlayButton/Button"));
    d.Frames(1);
    EXPECT_EQ(StoredInt(d.dataDir(), Constants::IS_GAME_MUSIC), 0) << "the music change made while it failed";
    EXPECT_TRUE(StoredInt(d.dataDir(), Constants::AUTO_PLAY_MODE).has_value());

    // Once per run.
    BreakDataFolder(d.dataDir());
    ASSERT_TRUE(d.Tap("AutoPlayButton/Button"));
    d.Advance(0.5);
    EXPECT_FALSE(d.IsActive(kNote));
    MendDataFolder(d.dataDir());
}

TEST(SaveProblemNote, NamesAFullAndAReadOnlyDisk) {
    EXPECT_EQ(SaveProblemNote::TextFor(WriteProblemOf(ENOSPC)), "Settings can't be saved: the disk is full");
    EXPECT_EQ(SaveProblemNote::TextFor(WriteProblemOf(EDQUOT)), "Settings can't be saved: the disk is full");
    EXPECT_EQ(SaveProblemNote::TextFor(WriteProblemOf(EROFS)), "Settings can't be saved: the disk is read-only");
    EXPECT_EQ(SaveProblemNote::TextFor(WriteProblemOf(EACCES)), "Settings can't be saved: the disk is read-only");
    EXPECT_EQ(SaveProblemNote::TextFor(WriteProblemOf(EIO)), "Settings can't be saved");
    EXPECT_EQ(SaveProblemNote::TextFor(WriteProblemOf(0)), "");
}

}  // namespace
}  // namespace meadow::testing
