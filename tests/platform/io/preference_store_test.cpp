/*
 * Exercises PreferenceStore through real files: values are set in one store, flushed, and read
 * back by a second store opened on the same path. This separates what is held in memory from what
 * reached the disk. Further cases put damaged text, a folder or a FIFO where the file belongs and
 * check that it is moved aside and the store still saves. Log captures are created before the
 * store is opened, because loading is when such problems are reported.
 */
#include "platform/io/preference_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <sys/stat.h>

#include "platform/io/log.h"
#include "tests/platform/case_names.h"
#include "tests/platform/file_helpers.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using testing::NamesStartingWith;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_folder / "prefs.json"; }
    // Each call loads the file afresh, so it sees flushed changes only, even while another store
    // on the same path is still alive.
    PreferenceStore Reopen() const { return PreferenceStore(File()); }

    TempFolder m_folder;
};

TEST_F(PreferenceStoreTest, AnyKeyTextRoundTripsThroughTheFile) {
    // The keys hold what a text format could trip over: nothing at all, separators, quotes, a line
    // break, non-ASCII text, a zero byte, and text that looks like a stored value.
    const std::vector<std::string> keys = {"",           "IS_GAME_MUSIC", "a:b,c",      "say \"hi\"",    "back\\slash",
                                           "line\nbreak", "Ünïcödé ✏️",   "{\"int\":1}", std::string("\0z", 2), "__KEYS"};
    {
        PreferenceStore store(File());
        for (const std::string& key : keys) store.SetString(key, "value of " + key);
        ASSERT_TRUE(store.Flush());
    }
    const PreferenceStore reopened = Reopen();
    for (const std::string& key : keys) {
        EXPECT_TRUE(reopened.HasKey(key)) << key;
        // The default "absent" matches none of the stored values, so a lost key cannot pass.
        EXPECT_EQ(reopened.GetString(key, "absent"), "value of " + key);
    }
}

TEST_F(PreferenceStoreTest, NumbersRoundTripExactly) {
    const std::vector<std::int32_t> ints = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    // These are the awkward ends of the range: 1e-45f becomes the smallest positive float, and the
    // infinities have no JSON number form. 16777217 is 2^24 + 1, which a float cannot hold, so the
    // literal is already 16777216 before it is stored.
    const std::vector<float> floats = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::infinity(), 16777217.0f};
    {
        PreferenceStore store(File());
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
        // Kept out of the list because NaN is not equal to itself and would fail the comparison in
        // the loop.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Flush());
    }
    const PreferenceStore reopened = Reopen();
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reopened.GetInt("int" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = reopened.GetFloat("float" + std::to_string(i), 7.0f);
        EXPECT_EQ(read, floats[i]);
        // -0.0f == 0.0f is true, so the comparison above would not notice a lost minus sign.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i]));
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 7.0f)));
}

TEST_F(PreferenceStoreTest, AKeyKeepsTheTypeItWasLastSetWith) {
    PreferenceStore store(File());
    store.SetString("count", "5");
    // Nothing is converted: the text "5" does not read as the int 5. A getter of the wrong type
    // returns its default, though HasKey still reports the key.
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetFloat("count", 2.5f), 2.5f);
    EXPECT_TRUE(store.HasKey("count"));

    store.SetInt("count", 5);
    EXPECT_EQ(store.GetString("count", "default"), "default");
    // An int is not widened to a float either, so the default 2.5 comes back instead of 5.
    EXPECT_EQ(store.GetFloat("count", 2.5f), 2.5f);
    ASSERT_TRUE(store.Flush());

    const PreferenceStore reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("count", -1), 5);
    EXPECT_EQ(reopened.GetString("count", "default"), "default");
}

TEST_F(PreferenceStoreTest, OnlyFlushedChangesReachTheFile) {
    PreferenceStore store(File());
    store.SetInt("kept", 1);
    store.SetInt("deleted", 2);
    ASSERT_TRUE(store.Flush());

    store.DeleteKey("deleted");
    store.SetInt("pending", 3);
    // The deletion shows at once in this store, while the file keeps the key until the next flush.
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_TRUE(Reopen().HasKey("deleted"));
    EXPECT_FALSE(Reopen().HasKey("pending"));

    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(Reopen().HasKey("deleted"));
    EXPECT_EQ(Reopen().GetInt("pending"), 3);

    // By now "kept" and "pending" are both in the file, so their absence after the flush shows
    // that DeleteAll reached it.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("kept"));
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(Reopen().HasKey("kept"));
    EXPECT_FALSE(Reopen().HasKey("pending"));
}

TEST_F(PreferenceStoreTest, AFailedFlushKeepsChangesPendingUntilItCanWrite) {
    const std::filesystem::path folder = m_folder / "data";
    std::filesystem::create_directories(folder);
    PreferenceStore store(folder / "prefs.json");
    store.SetInt("stars", 3);
    // Removed after the store was opened, so loading is unaffected and only the write has nowhere
    // to go.
    std::filesystem::remove_all(folder);

    log::Capture capture;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(capture.Contains("cannot create"));

    std::filesystem::create_directories(folder);
    // Nothing is set between the two flushes. This one can write "stars" only if the failed flush
    // left the change marked as pending.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetInt("stars"), 3);
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8IsRefusedAndTheStoreStaysWritable) {
    log::Capture capture;
    PreferenceStore store(File());
    // 0xff and 0xfe occur nowhere in UTF-8, and 0xc3 on its own lacks the byte that must follow
    // it. One call has a bad value and the other a bad key, hence two log lines.
    store.SetString("name", "\xff\xfe");
    store.SetInt("\xc3", 1);
    store.SetString("good", "yes");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.HasKey("\xc3"));
    EXPECT_EQ(capture.Count("not UTF-8"), 2);
    // The bad text was refused when it was set, so it cannot spoil the encoding of the remaining
    // values.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reopen().GetString("good"), "yes");
}

TEST_F(PreferenceStoreTest, TheFileShowsEachValueWithItsType) {
    PreferenceStore store(File());
    store.SetInt("IS_GAME_MUSIC", 1);
    store.SetFloat("volume", 0.1f);
    store.SetString("PLAYER1", "Red");
    ASSERT_TRUE(store.Flush());
    // Pins the exact bytes, so a change of layout shows up here. Keys come out sorted and not in
    // the order they were set: "PLAYER1" was set last but precedes "volume". The float 0.1f is
    // written as the short 0.1 and not as 0.100000001.
    EXPECT_EQ(ReadFile(File()),
              "{\n"
              "\t\"crayon-meadow-preferences\": 1,\n"
              "\t\"values\": {\n"
              "\t\t\"IS_GAME_MUSIC\": {\n\t\t\t\"int\": 1\n\t\t},\n"
              "\t\t\"PLAYER1\": {\n\t\t\t\"string\": \"Red\"\n\t\t},\n"
              "\t\t\"volume\": {\n\t\t\t\"float\": 0.1\n\t\t}\n"
              "\t}\n"
              "}\n");
}

// Used by two suites: `contents` is the whole file in the first, and only the value stored under
// "bad" in the second.
struct DamagedCase {
    const char* what;
    std::string contents;
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.what; }
};

class DamagedPreferenceFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPreferenceFileTest, IsMovedAsideReportedOnceAndNeverOverwritten) {
    const std::string damaged = GetParam().contents;
    WriteFile(File(), damaged);

    log::Capture capture;
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("stars"));
    // Opening the store is enough to move the file; no flush is needed.
    EXPECT_FALSE(std::filesystem::exists(File()));
    const auto aside = NamesStartingWith(m_folder.Path(), "prefs.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(capture.Count("warning: preference file"), 1);
    // The log line names the new file, so a reader of the log can find the old content.
    EXPECT_TRUE(capture.Contains(aside.front()));

    store.SetInt("stars", 2);
    ASSERT_TRUE(store.Flush());
    // The bytes set aside are still unchanged after a new file has been saved under the original
    // name.
    EXPECT_EQ(ReadFile(m_folder / aside.front()), damaged);
    EXPECT_EQ(Reopen().GetInt("stars"), 2);
}

// Valid JSON is not enough: a list, a missing format mark and a mark of 2 are all refused. The
// 30000 open brackets would take a recursive parser without a depth limit that many calls deep and
// could exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPreferenceFileTest,
    ::testing::Values(
        DamagedCase{"empty", ""}, DamagedCase{"cut short", "{\"crayon-meadow-preferences\": 1, \"values\": {\"a\": {\"in"},
        DamagedCase{"not json", "stars=3\n"}, DamagedCase{"not an object", "[1, 2]"},
        DamagedCase{"no format mark", "{\"values\": {}}"},
        DamagedCase{"other version", "{\"crayon-meadow-preferences\": 2, \"values\": {}}"},
        DamagedCase{"nested too deep", "{\"crayon-meadow-preferences\": 1, \"values\": " + std::string(30000, '[')},
        DamagedCase{"bad utf-8", "{\"crayon-meadow-preferences\": 1, \"values\": {\"\xff\": {\"int\": 1}}}"}),
    testing::NameFromWhat());

// One entry that cannot be read costs only itself.
class DamagedPreferenceEntryTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPreferenceEntryTest, IsDroppedWithALogLineAndTheOthersKept) {
    // The bad entry sits between two good ones, so the reader has to carry on past it to reach
    // "fine".
    WriteFile(File(), "{\"crayon-meadow-preferences\": 1, \"values\": {\"good\": {\"int\": 4}, \"bad\": " +
                          GetParam().contents + ", \"fine\": {\"string\": \"yes\"}}}");
    log::Capture capture;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_EQ(store.GetString("fine"), "yes");
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_EQ(capture.Count("the value of 'bad' cannot be read and is dropped"), 1) << capture.Text();
    EXPECT_TRUE(NamesStartingWith(m_folder.Path(), "prefs.json.damaged-").empty()) << "the file was not set aside";
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(Reopen().HasKey("bad"));
    EXPECT_EQ(Reopen().GetInt("good"), 4);
}

// 2147483648 is one more than the largest 32-bit int and must be dropped, not wrapped to a
// negative number. Likewise 1.5 is not cut to 1, and an entry with two types is dropped, not
// settled in favour of one.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedPreferenceEntryTest,
                         ::testing::Values(DamagedCase{"untyped value", "3"},
                                           DamagedCase{"unknown type", "{\"bool\": true}"},
                                           DamagedCase{"int out of range", "{\"int\": 2147483648}"},
                                           DamagedCase{"int with a fraction", "{\"int\": 1.5}"},
                                           DamagedCase{"wrong value type", "{\"string\": 1}"},
                                           DamagedCase{"two types", "{\"int\": 1, \"float\": 1}"}),
                         testing::NameFromWhat());

// Whatever is found at the file's name that is not a regular file is set aside without waiting on it.
TEST_F(PreferenceStoreTest, AFolderOrFifoAtTheFilesNameIsMovedAsideAndTheStoreWorks) {
    for (const bool fifo : {false, true}) {
        if (fifo) {
            // Opening a FIFO for reading normally blocks until a writer appears, and none does
            // here, so a store that simply opened it would hang the test.
            ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
        } else {
            // The inner folder makes this one non-empty, so a plain remove would fail on it.
            std::filesystem::create_directories(File() / "inside");
        }
        log::Capture capture;
        PreferenceStore store(File());
        EXPECT_TRUE(capture.Contains(fifo ? "is not a regular file; moved to" : "is a folder; moved to")) << capture.Text();
        store.SetInt("stars", 1);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(Reopen().GetInt("stars"), 1);
        // Frees the name for the next round, where mkfifo would fail on an existing file.
        std::filesystem::remove(File());
    }
    // One entry from each round: the folder and the FIFO.
    EXPECT_EQ(NamesStartingWith(m_folder.Path(), "prefs.json.damaged-").size(), 2u);
}

TEST_F(PreferenceStoreTest, AFolderAtTheTemporaryNameDoesNotStopSaving) {
    // A non-empty folder can neither be opened as the temporary file nor be deleted by a plain
    // remove, so the flush must first move it out of the way.
    std::filesystem::create_directories(m_folder / "prefs.json.tmp" / "inside");
    PreferenceStore store(File());
    store.SetInt("stars", 3);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Reopen().GetInt("stars"), 3);
    EXPECT_EQ(NamesStartingWith(m_folder.Path(), "prefs.json.tmp.damaged-").size(), 1u) << "kept aside, not deleted";
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileGetsItsOwnName) {
    WriteFile(File(), "first");
    { PreferenceStore first(File()); }
    // The first file has been moved away, so this creates a new one; its move must not replace
    // what was set aside before.
    WriteFile(File(), "second");
    { PreferenceStore second(File()); }
    auto aside = NamesStartingWith(m_folder.Path(), "prefs.json.damaged-");
    ASSERT_EQ(aside.size(), 2u);
    std::sort(aside.begin(), aside.end());
    std::vector<std::string> contents = {ReadFile(m_folder / aside[0]), ReadFile(m_folder / aside[1])};
    // Which name belongs to which file is left open; sorting the contents makes the check
    // independent of it.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace meadow
