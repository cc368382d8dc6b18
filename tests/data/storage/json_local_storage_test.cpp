/*
 * Checks the store that keeps its values in one JSON object, the static DATA, and rewrites its
 * file on every set or delete. Because DATA is shared by all instances, a test that wants to see
 * the file read again has to clear it first. Unreadable or unsuitable files and failed writes are
 * logged or ignored, and the store goes on working from memory.
 */
#include "data/storage/json_local_storage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/io/log.h"
#include "platform/io/read_file.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow {
namespace {

using JSONLocalStorageTest = testing::FreshDataFolder;

// Parses into an ordered object, so comparing dumps also checks the order in which keys were
// written. A missing file gives a JSON null.
nlohmann::ordered_json FileContents() {
    const auto text = ReadWholeFile(JSONLocalStorage::FILE_PATH());
    return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
}

void WriteFile(const std::string& text) { std::ofstream(JSONLocalStorage::FILE_PATH()) << text; }

TEST_F(JSONLocalStorageTest, EverySetRewritesTheFileAndANewStoreReadsIt) {
    EXPECT_EQ(JSONLocalStorage::FILE_PATH(), folder / "systemfile.sf");
    {
        JSONLocalStorage storage;
        storage.SetInt("a", 3);
        storage.SetString("b", "x");
        storage.SetBool("c", true);
        storage.SetStringArray("d", {"p", "q"});
        // The flag is stored as 1 and the array as one comma-joined string.
        EXPECT_EQ(FileContents().dump(), R"({"a":3,"b":"x","c":1,"d":"p,q"})");
        storage.DeleteKey("b");
        EXPECT_EQ(FileContents().dump(), R"({"a":3,"c":1,"d":"p,q"})");
    }
    // DATA outlives the instance above, so without this reset the new store could answer from
    // memory and the test would not prove that the file was read.
    JSONLocalStorage::DATA = nullptr;
    JSONLocalStorage reopened;
    EXPECT_EQ(reopened.GetInt("a"), 3);
    EXPECT_TRUE(reopened.GetBool("c"));
    EXPECT_EQ(reopened.GetStringArray("d"), (std::vector<std::string>{"p", "q"}));
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(JSONLocalStorageTest, MissingKeysReadAsDefaultsAndStringAsNothing) {
    JSONLocalStorage storage;
    EXPECT_EQ(storage.GetInt("none"), 0);
    EXPECT_EQ(storage.GetFloat("none"), 0.0f);
    // A missing string is told apart from an empty one here; GetStringOrDefault is the call that
    // folds both into "".
    EXPECT_EQ(storage.GetString("none"), std::nullopt);
    EXPECT_EQ(storage.GetStringOrDefault("none"), "");
    EXPECT_EQ(storage.GetStringArray("none"), std::nullopt);
}

TEST_F(JSONLocalStorageTest, NumbersConvertFromTextAndFloats) {
    WriteFile(R"({"i":"12","f":2.5,"t":"2.5","n":"abc","s":7})");
    JSONLocalStorage storage;
    EXPECT_EQ(storage.GetInt("i"), 12);
    EXPECT_EQ(storage.GetFloat("f"), 2.5f);
    EXPECT_EQ(storage.GetFloat("t"), 2.5f);
    EXPECT_EQ(storage.GetString("s"), "7");
    log::Capture captured;
    // Text that is no number reads as the default 0 and leaves a log line, instead of throwing.
    EXPECT_EQ(storage.GetInt("n"), 0);
    EXPECT_TRUE(captured.Contains("\"n\" is not a number"));
}

TEST_F(JSONLocalStorageTest, UnreadableFileIsLoggedAndLeavesAnEmptyStore) {
    WriteFile("{ not json");
    log::Capture captured;
    JSONLocalStorage storage;
    EXPECT_TRUE(captured.Contains("[JSONLocalStorage] Error in ReadDataFromFile - "));
    // After a failed parse DATA has to be an empty object, not null or half-read, so that later
    // sets have something to write into.
    EXPECT_TRUE(JSONLocalStorage::DATA.is_object());
    EXPECT_TRUE(JSONLocalStorage::DATA.empty());
}

TEST_F(JSONLocalStorageTest, ARootThatIsNoObjectLeavesAnEmptyStore) {
    WriteFile("[1, 2]");
    JSONLocalStorage storage;
    EXPECT_TRUE(JSONLocalStorage::DATA.is_object());
    // The array is discarded as a whole; its elements do not become reachable through their
    // positions as keys.
    EXPECT_FALSE(storage.HasKey("0"));
}

TEST_F(JSONLocalStorageTest, FailedWriteIsLoggedAndKeepsTheValuesInMemory) {
    JSONLocalStorage storage;
    // The folder is made after the store is constructed, so the construction still meets an
    // ordinary missing file and just the write fails.
    std::filesystem::create_directories(JSONLocalStorage::FILE_PATH());  // nothing can replace a folder
    log::Capture captured;
    storage.SetInt("a", 3);
    EXPECT_TRUE(captured.Contains("[JSONLocalStorage] Error in WriteDataToFile - "));
    EXPECT_EQ(storage.GetInt("a"), 3);
}

TEST_F(JSONLocalStorageTest, DeleteAllEmptiesTheFile) {
    JSONLocalStorage storage;
    storage.SetInt("a", 1);
    storage.DeleteAll();
    EXPECT_EQ(FileContents().dump(), "{}");
    EXPECT_EQ(storage.GetSerializedDataJSON(), "{  }");
}

TEST_F(JSONLocalStorageTest, SerialisedDataIsACopyOfEveryValue) {
    JSONLocalStorage storage;
    storage.SetInt("a", 3);
    storage.SetString("b", "x");
    SerializedData copy = storage.GetSerializedData();
    // Changing the returned data must not reach DATA, which still answers 3 below.
    copy["a"] = 99;
    EXPECT_EQ(storage.GetInt("a"), 3);
    EXPECT_EQ(storage.GetSerializedDataJSON(), "{ \"a\":3, \"b\":\"x\" }");
    EXPECT_EQ(storage.GetSerializeDataForHashJSON(), storage.GetSerializedDataJSON());
}

}  // namespace
}  // namespace meadow
