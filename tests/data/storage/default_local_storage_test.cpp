/*
 * Checks the typed key-value layer that sits on a PreferenceStore and keeps a text index of its
 * keys under "__KEYS", as comma-separated "key:type" entries. Setters store the value, extend the
 * index and write to disk; a later DefaultLocalStorage rebuilds the index from that text. The
 * tests therefore look at three places: the live store, the file as decoded afresh, and a second
 * storage opened on the same preferences. The index also decides which keys enter the serialised
 * summary and how their values are read.
 */
#include "data/storage/default_local_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/log.h"
#include "platform/io/preference_codec.h"
#include "platform/io/preference_store.h"
#include "platform/io/read_file.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow {
namespace {

// Opens a store and a storage on top of it for each test, with the file inside the folder provided
// by the base fixture.
class DefaultLocalStorageTest : public testing::FreshDataFolder {
protected:
    std::filesystem::path File() const { return folder / "store.json"; }

    // What a later run finds on disk.
    PreferenceMap OnDisk() const {
        // Reads the file anew rather than asking the live store, so changes that are still only in
        // memory do not show up. A missing or undecodable file counts as an empty map.
        const auto text = ReadWholeFile(File());
        if (!text) return {};
        return DecodePreferences(*text).value_or(PreferenceMap{});
    }

    void SetUp() override {
        FreshDataFolder::SetUp();
        // The storage is constructed from the store, so the store has to exist first.
        preferences.emplace(File());
        storage.emplace(*preferences);
    }

    // Optionals let a test close both objects and open them again on a file it has prepared.
    // Members are destroyed in reverse order, so the storage goes before the store it was built
    // on.
    std::optional<PreferenceStore> preferences;
    std::optional<DefaultLocalStorage> storage;
};

// Returns the marker "(none)" when the index key is absent, which keeps that case distinct from an
// index that is present but empty.
std::string IndexOnDisk(const PreferenceMap& disk) {
    const auto found = disk.find("__KEYS");
    return found == disk.end() ? "(none)" : std::get<std::string>(found->second);
}

TEST_F(DefaultLocalStorageTest, ValuesAndIndexReachDiskInTheirStoredForms) {
    storage->SetBool("IS_GAME_MUSIC", true);
    storage->SetString("PLAYER1", "Red");
    storage->SetBool("IS_GAME_SOUND_FX", false);
    storage->SetStringArray("arrTrnPlayers", {"Red", "Green", "Blue"});
    storage->SetFloat("volume", 0.25f);

    const PreferenceMap disk = OnDisk();
    // Entries follow the order of first writing and carry the stored type, not the setter's: flags
    // are tagged int and arrays string.
    EXPECT_EQ(IndexOnDisk(disk), "IS_GAME_MUSIC:int,PLAYER1:string,IS_GAME_SOUND_FX:int,arrTrnPlayers:string,volume:float");
    EXPECT_EQ(disk.at("IS_GAME_MUSIC"), PreferenceValue(std::int32_t{1}));
    EXPECT_EQ(disk.at("IS_GAME_SOUND_FX"), PreferenceValue(std::int32_t{0}));
    EXPECT_EQ(disk.at("PLAYER1"), PreferenceValue(std::string("Red")));
    EXPECT_EQ(disk.at("arrTrnPlayers"), PreferenceValue(std::string("Red,Green,Blue")));
    EXPECT_EQ(disk.at("volume"), PreferenceValue(0.25f));
}

TEST_F(DefaultLocalStorageTest, DeletesReachDiskOnlyWithTheNextWrite) {
    storage->SetInt("a", 1);
    storage->SetInt("b", 2);
    // Deleting changes only memory; the file keeps both the value and its index entry until some
    // setter writes.
    storage->DeleteKey("a");
    EXPECT_EQ(OnDisk().count("a"), 1u);
    EXPECT_EQ(IndexOnDisk(OnDisk()), "a:int,b:int");

    // Writing c saves the whole map, and that carries the earlier removal of a to disk along with
    // it.
    storage->SetInt("c", 3);
    EXPECT_EQ(OnDisk().count("a"), 0u);
    EXPECT_EQ(IndexOnDisk(OnDisk()), "b:int,c:int");
}

// One sequence of writes and the exact index text it must leave behind.
struct IndexCase {
    const char* name;
    std::function<void(DefaultLocalStorage&)> writes;
    const char* index;
};

// Joins the storage fixture with a parameter, so every case starts on newly opened objects.
class DefaultLocalStorageIndex : public DefaultLocalStorageTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(DefaultLocalStorageIndex, IndexTextAfterWritesAndDeletes) {
    GetParam().writes(*storage);
    // Asks the live store, since a sequence that ends in a delete has not reached the file yet.
    EXPECT_EQ(preferences->HasKey("__KEYS") ? preferences->GetString("__KEYS") : "(none)", GetParam().index);
    // A later run rebuilds the same index from the text.
    DefaultLocalStorage reopened(*preferences);
    EXPECT_EQ(reopened.SerializeKeys(), storage->SerializeKeys());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DefaultLocalStorageIndex,
    ::testing::Values(
        IndexCase{"BoolThenString",
                  [](auto& s) {
                      s.SetBool("IS_GAME_MUSIC", true);
                      s.SetString("PLAYER1", "Red");
                  },
                  "IS_GAME_MUSIC:int,PLAYER1:string"},
        IndexCase{"FirstTypeStays",
                  [](auto& s) {
                      s.SetInt("a", 1);
                      // The key is already indexed, so the tag stays int although the value is now
                      // a string and then a float.
                      s.SetString("a", "x");
                      s.SetFloat("a", 2);
                  },
                  "a:int"},
        IndexCase{"DeleteInTheMiddle",
                  [](auto& s) {
                      s.SetInt("a", 1);
                      s.SetFloat("b", 2);
                      s.SetString("c", "x");
                      s.DeleteKey("b");
                  },
                  "a:int,c:string"},
        IndexCase{"DeletedKeyComesBackLast",
                  [](auto& s) {
                      s.SetInt("a", 1);
                      s.SetInt("b", 2);
                      s.DeleteKey("a");
                      // The delete dropped the old entry and its tag, so this write counts as a
                      // first one: a goes behind b and is tagged string.
                      s.SetString("a", "x");
                  },
                  "b:int,a:string"},
        IndexCase{"DeleteOfUnknownKeyChangesNothing",
                  [](auto& s) {
                      s.SetInt("a", 1);
                      s.DeleteKey("zzz");
                  },
                  "a:int"},
        IndexCase{"DeleteAllStartsAFreshIndex",
                  [](auto& s) {
                      s.SetInt("a", 1);
                      s.SetInt("b", 2);
                      s.DeleteAll();
                      s.SetFloat("c", 3);
                  },
                  "c:float"},
        IndexCase{"DeleteAllRemovesTheIndexItself", [](auto& s) {
                      s.SetInt("a", 1);
                      // With nothing written afterwards, the index key itself has to be gone, not
                      // merely empty.
                      s.DeleteAll();
                  },
                  "(none)"},
        IndexCase{"EncodedTypesAreIntAndString",
                  [](auto& s) {
                      s.SetBool("flag", false);
                      s.SetStringArray("list", {"x", "y"});
                      // Increment of an unknown key creates it and indexes it as an int.
                      s.Increment("count");
                  },
                  "flag:int,list:string,count:int"},
        IndexCase{"WriteWithoutKeyIsNotIndexed", [](auto& s) { s.SetStringWithoutKey("quiet", "x"); }, "(none)"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DefaultLocalStorageTest, IndexLoadSkipsEntriesWithoutTypeAndKeepsUnknownTags) {
    // "junk" has no colon and is skipped; of "c:string:extra" only the first two parts count. The
    // tag "weird" is unknown but well formed, so b stays in the index.
    preferences->SetString("__KEYS", "a:int,junk,b:weird,c:string:extra");
    preferences->SetInt("a", 7);
    preferences->SetInt("b", 8);
    preferences->SetString("c", "x");
    DefaultLocalStorage reopened(*preferences);
    EXPECT_EQ(reopened.SerializeKeys(), "a:int,b:weird,c:string");
    // The unknown tag stays indexed but is not serialised.
    EXPECT_EQ(reopened.GetSerializedDataJSON(), "{ \"a\":7, \"c\":\"x\" }");
}

TEST_F(DefaultLocalStorageTest, KeysTheIndexCannotCarryAreStoredButNotIndexed) {
    log::Capture captured;
    // A colon or a comma inside a key would be taken for a separator when the index is parsed, so
    // such keys stay out of it.
    for (const char* key : {"Red:1AvtarId", "Ann,BenAvtarId"}) {
        storage->SetInt(key, 3);
        storage->SetInt(key, 4);
        EXPECT_TRUE(storage->HasKey(key)) << key;
        EXPECT_EQ(storage->GetInt(key), 4) << key;
        // Two writes give one log line: the warning is issued once per key.
        EXPECT_EQ(captured.Count(key), 1) << key;
    }
    storage->SetInt("plain", 1);
    EXPECT_EQ(IndexOnDisk(OnDisk()), "plain:int");
    EXPECT_EQ(std::get<std::int32_t>(OnDisk().at("Red:1AvtarId")), 4);
    // The summary walks the index, so the two unindexed keys are absent from it although their
    // values are stored.
    EXPECT_EQ(storage->GetSerializedDataJSON(), "{ \"plain\":1 }");

    // Deleting works without an index entry too.
    storage->DeleteKey("Red:1AvtarId");
    EXPECT_FALSE(storage->HasKey("Red:1AvtarId"));
}

// A write step and the reads expected after it; check takes a const storage, so it can only use
// const methods.
struct EncodingCase {
    const char* name;
    std::function<void(DefaultLocalStorage&)> act;
    std::function<void(const DefaultLocalStorage&)> check;
};

class DefaultLocalStorageEncoding : public DefaultLocalStorageTest,
                                    public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(DefaultLocalStorageEncoding, BooleansAndListsOnTopOfNativeTypes) {
    GetParam().act(*storage);
    GetParam().check(*storage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultLocalStorageEncoding,
    ::testing::Values(
        EncodingCase{"TrueIsOne", [](auto& s) { s.SetBool("k", true); },
                     [](const auto& s) { EXPECT_EQ(s.GetInt("k"), 1); }},
        EncodingCase{"TwoIsNotTrue", [](auto& s) { s.SetInt("k", 2); },
                     [](const auto& s) {
                         // Only a stored 1 reads as true; 2 is a valid int but no flag.
                         EXPECT_FALSE(s.GetBool("k"));
                         EXPECT_FALSE(s.GetBoolOrDefault("k"));
                     }},
        EncodingCase{"MissingReadsAsDefaults", [](auto&) {},
                     [](const auto& s) {
                         EXPECT_EQ(s.GetInt("k"), 0);
                         EXPECT_EQ(s.GetFloat("k"), 0.0f);
                         EXPECT_EQ(s.GetString("k"), "");
                         EXPECT_FALSE(s.GetBool("k"));
                         EXPECT_EQ(s.GetStringArray("k"), std::nullopt);
                     }},
        EncodingCase{"IncrementOfMissingIsOne", [](auto& s) { s.Increment("k"); },
                     [](const auto& s) { EXPECT_EQ(s.GetInt("k"), 1); }},
        EncodingCase{"DecrementOfMissingIsMinusOne", [](auto& s) { s.Decrement("k"); },
                     [](const auto& s) { EXPECT_EQ(s.GetInt("k"), -1); }},
        EncodingCase{"EmptyArrayReadsAsNothing", [](auto& s) { s.SetStringArray("k", {}); },
                     [](const auto& s) {
                         // The empty list is stored as empty text: the key exists, yet reading it
                         // back as an array gives nothing, just as for a missing key.
                         EXPECT_TRUE(s.HasKey("k"));
                         EXPECT_EQ(s.GetString("k"), "");
                         EXPECT_EQ(s.GetStringArray("k"), std::nullopt);
                     }},
        EncodingCase{"EmptyPiecesKept", [](auto& s) { s.SetStringArray("k", {"a", "", "b", ""}); },
                     [](const auto& s) {
                         // Splitting "a,,b," keeps the empty pieces in the middle and at the end,
                         // so the list comes back with all four elements.
                         EXPECT_EQ(s.GetStringArray("k"), (std::vector<std::string>{"a", "", "b", ""}));
                     }},
        EncodingCase{"CommaInsideAnElementSplitsIt", [](auto& s) { s.SetStringArray("k", {"a,b"}); },
                     [](const auto& s) {
                         // Elements are joined with commas and not escaped, so one element holding
                         // a comma comes back as two.
                         EXPECT_EQ(s.GetStringArray("k"), (std::vector<std::string>{"a", "b"}));
                     }},
        EncodingCase{"SecondTypeIsReadWithTheFirstTag",
                     [](auto& s) {
                         s.SetInt("k", 5);
                         s.SetString("k", "x");
                     },
                     [](const auto& s) {
                         EXPECT_EQ(s.GetString("k"), "x");
                         // The tag is still int from the first write, so the summary reads the
                         // text "x" as an int and gets the default 0, while GetString sees the
                         // real value.
                         EXPECT_EQ(s.GetSerializedDataJSON(), "{ \"k\":0 }");
                     }},
        EncodingCase{"WithoutKeyIsSeenButNotSerialised", [](auto& s) { s.SetStringWithoutKey("k", "x"); },
                     [](const auto& s) {
                         EXPECT_TRUE(s.HasKey("k"));
                         EXPECT_EQ(s.GetString("k"), "x");
                         // SetStringWithoutKey bypasses the index. The two spaces are the padding
                         // inside the braces with no entry between them.
                         EXPECT_EQ(s.GetSerializedDataJSON(), "{  }");
                     }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DefaultLocalStorageTest, SerializedSummaryOfIntegersFloatsAndStrings) {
    EXPECT_EQ(storage->GetSerializedDataJSON(), "{  }");
    storage->SetInt("a", 3);
    storage->SetString("b", "x");
    storage->SetFloat("c", 0.5f);
    EXPECT_EQ(storage->GetSerializedDataJSON(), "{ \"a\":3, \"b\":\"x\", \"c\":0.5 }");
    // Three values are stored, yet this store's summary for hashing holds none of them.
    EXPECT_EQ(storage->GetSerializeDataForHashJSON(), "{  }");
}

TEST_F(DefaultLocalStorageTest, DeleteAllLogsTheIndexSizeAndClearsEverything) {
    storage->SetInt("a", 1);
    storage->SetString("b", "x");
    storage->SetStringWithoutKey("c", "y");
    log::Capture captured;
    storage->DeleteAll();
    // The logged 2 is the size of the index: a and b. The value c was stored without an entry, but
    // it is cleared all the same.
    EXPECT_TRUE(captured.Contains("[DefaultLocalStorage] DeleteAll - 2"));
    for (const char* key : {"a", "b", "c", "__KEYS"}) EXPECT_FALSE(storage->HasKey(key)) << key;
}

}  // namespace
}  // namespace meadow

namespace meadow {
namespace {

// A hand-edited {"string": "1"} for a flag reads as unset (the setting's default), not as off.
TEST_F(DefaultLocalStorageTest, AValueOfAnotherTypeThanItsIndexEntryIsDroppedWithALogLine) {
    // The storage goes first because it was built on the store; both must be closed before the
    // file is prepared and opened again.
    storage.reset();
    preferences.reset();
    {
        // A bare store writes values and index separately, which allows the two to disagree. The
        // scope ends its life before the file is reopened.
        PreferenceStore written(File());
        written.SetString("IS_GAME_MUSIC", "1");
        written.SetInt("PLAYER1", 3);
        written.SetInt("IS_GAME_SOUND_FX", 0);
        // The first two entries contradict their stored values, the third agrees, and "odd" has an
        // unknown tag and no value at all.
        written.SetString("__KEYS", "IS_GAME_MUSIC:int,PLAYER1:string,IS_GAME_SOUND_FX:int,odd:tag");
        ASSERT_TRUE(written.Flush());
    }
    // Capturing starts before the reopening, because the mismatches are reported while the storage
    // is being constructed.
    log::Capture capture;
    preferences.emplace(File());
    storage.emplace(*preferences);
    EXPECT_FALSE(storage->HasKey("IS_GAME_MUSIC"));
    EXPECT_FALSE(storage->HasKey("PLAYER1"));
    EXPECT_TRUE(storage->HasKey("IS_GAME_SOUND_FX"));
    // Just the two contradicting entries are reported; the unknown tag of "odd" raises no such
    // line.
    EXPECT_EQ(capture.Count("holds a value of type"), 2) << capture.Text();
    EXPECT_TRUE(capture.Contains("\"IS_GAME_MUSIC\" holds a value of type string where the index says int"));
    storage->SetBool("IS_GAME_MUSIC", true);
    // PLAYER1 was dropped from memory only, so it takes this unrelated write to remove it from the
    // file.
    EXPECT_EQ(OnDisk().count("PLAYER1"), 0u) << "the next write leaves it out";
}

}  // namespace
}  // namespace meadow
