/*
 * Checks how the catalogues are loaded: where the text comes from, how long the records live and
 * what happens when there is nothing to read. A file in the data folder is preferred if it holds
 * usable content, otherwise the resource serves. The records are then kept until Restart() begins
 * a new run, so a test that changes a file must restart before it can see the effect. Catalogues
 * cannot be saved, which the last group checks for each manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/catalogue/content_error.h"
#include "data/content/cards_manager.h"
#include "data/content/category_manager.h"
#include "data/content/items_manager.h"
#include "data/content/read_alphabet_manager.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/content/transforms_manager.h"
#include "data/content/write_alphabet_manager.h"
#include "platform/io/resources.h"
#include "tests/data/content/catalogue_fixture.h"

namespace meadow::testing {
namespace {

using Ids = std::vector<std::string>;

class CatalogueLoading : public CatalogueTest {};

TEST_F(CatalogueLoading, AbsentKeysReadAsDefaults) {
    // A name of the wrong type reads as if it were absent. That is milder than the rule for "sq",
    // where a value of the wrong type makes the whole catalogue fail.
    OverrideCatalogue("ReadAlphabets", R"({"ReadAlphabets": [{"id": "A", "nm": 5}]})");
    const auto letter = ReadAlphabetManager::GetReadAlphabetById("A");
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->Sequence(), 0);
    EXPECT_EQ(letter->Name(), std::nullopt) << "a number is no string";
    EXPECT_EQ(letter->Description(), std::nullopt);
    EXPECT_TRUE(letter->Items().empty());
}

// --- the data folder's file stands in for the resource

struct OverrideCase {
    const char* name;
    friend void PrintTo(const OverrideCase& c, std::ostream* out) { *out << c.name; }
    const char* fileText;
    // Only the start of the list is compared, so the cases that fall back to the resource need not
    // repeat the whole built-in catalogue.
    Ids expectedFirstIds;
};

class DataFolderOverride : public CatalogueTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(DataFolderOverride, SpellWordsComeFromAValidFileElseFromTheResource) {
    OverrideCatalogue("SpellAlphabets", GetParam().fileText);
    Ids first = IdsOf(SpellAlphabetManager::AllItems());
    // The smaller of the two sizes is used because resize would otherwise pad a short list with
    // empty ids and hide how many were really loaded.
    first.resize(std::min(first.size(), GetParam().expectedFirstIds.size()));
    EXPECT_EQ(first, GetParam().expectedFirstIds);
}

// Text that does not parse, an empty file and JSON null all end at the resource, whose first words
// are SID_01 and SID_02.
INSTANTIATE_TEST_SUITE_P(
    Files, DataFolderOverride,
    ::testing::Values(OverrideCase{"ValidFile", R"({"SpellAlphabets": [{"id": "F1"}, {"id": "F2"}]})", {"F1", "F2"}},
                      OverrideCase{"EmptyFile", "", {"SID_01", "SID_02"}},
                      OverrideCase{"FileThatIsNotJson", R"({"SpellAlphabets": [)", {"SID_01", "SID_02"}},
                      OverrideCase{"FileOfJsonNull", "null", {"SID_01", "SID_02"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- one load per run; a new run loads afresh

TEST_F(CatalogueLoading, ACatalogueLoadsOncePerRunAndANewRunLoadsAfresh) {
    const auto first = ReadAlphabetManager::AllItems();
    ASSERT_TRUE(first);
    // Writes the file directly, since OverrideCatalogue would also restart the run, and the point
    // here is that a new file has no effect before that.
    ASSERT_TRUE(DataFolder::Shared().WriteAll("ReadAlphabets", R"({"ReadAlphabets": [{"id": "N1"}]})"));
    const auto again = ReadAlphabetManager::AllItems();
    ASSERT_TRUE(again);
    // The elements are pointers, so equality means the very same record and not just one with the
    // same content.
    EXPECT_EQ(again->front(), first->front()) << "the same records for the rest of the run";

    Restart();
    EXPECT_EQ(IdsOf(ReadAlphabetManager::AllItems()), (Ids{"N1"}));
}

// --- no resource at all

class MissingResources : public CatalogueTest {
protected:
    void SetUp() override {
        // The base class comes first, as the path below is built inside the data folder it
        // prepares.
        CatalogueTest::SetUp();
        empty = folder / "no-assets";
        std::filesystem::create_directories(empty);
        // The root exists but is empty, so each resource lookup fails for lack of a file and not
        // for lack of a folder.
        Resources::SetRoot(empty);
    }
    void TearDown() override {
        // The root outlives the test, so it must point to the real assets again before another
        // test loads a catalogue.
        Resources::SetRoot(MEADOW_ASSET_DIR);
        CatalogueTest::TearDown();
    }
    std::filesystem::path empty;
};

TEST_F(MissingResources, LeaveEveryCatalogueWithoutRecordsAndTheSelectionsEmpty) {
    // Absence has its own value: AllItems() gives nullopt, which differs from a list that was
    // loaded and is empty. The selections turn it into an empty list and the lookups by id into
    // null, so their callers need no extra check.
    EXPECT_EQ(ReadAlphabetManager::AllItems(), std::nullopt);
    EXPECT_EQ(WriteAlphabetManager::AllItems(), std::nullopt);
    EXPECT_EQ(SpellAlphabetManager::AllItems(), std::nullopt);
    EXPECT_EQ(CategoryManager::AllItems(), std::nullopt);
    EXPECT_EQ(CardsManager::AllItems(), std::nullopt);
    EXPECT_EQ(TransformsManager::AllItems(), std::nullopt);
    EXPECT_EQ(ItemsManager::AllItems(), std::nullopt);
    EXPECT_TRUE(ReadAlphabetManager::GetListReadAlphabetsCanShow().empty());
    EXPECT_TRUE(SpellAlphabetManager::GetListSpellAlphabetsCanShow().empty());
    EXPECT_TRUE(CategoryManager::GetCategoryByType("cards").empty());
    EXPECT_EQ(ReadAlphabetManager::GetReadAlphabetById("RID_01"), nullptr);
    EXPECT_EQ(ItemsManager::GetItemById("dog"), nullptr);
    // Asking for all of these must not write anything to the store, not even a default flag.
    EXPECT_TRUE(StoredInts().empty());
}

// --- read-only

struct SaveCase {
    const char* name;
    friend void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }
    std::function<void()> save;
    std::function<std::size_t()> count;
};

template <class Catalogue>
SaveCase SaveOf(const char* name) {
    // value() throws when there is no list, so a catalogue that failed to load breaks the test
    // instead of passing as zero records before and after. The name serves only as the test's
    // label.
    return {name, [] { Catalogue::Instance()->Save(); }, [] { return Catalogue::AllItems().value().size(); }};
}

class ReadOnly : public CatalogueTest, public ::testing::WithParamInterface<SaveCase> {};

// directory_iterator returns entries in no fixed order, and the set makes two listings comparable.
// Subfolders are listed by name but not entered.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST_P(ReadOnly, SaveFailsAndChangesNothing) {
    // Counting loads the catalogue, so any file that loading itself might create is already there
    // when the folder is listed on the next line.
    const std::size_t records = GetParam().count();
    const auto filesBefore = FilesIn(folder);
    EXPECT_THROW(GetParam().save(), NotImplementedError);
    EXPECT_EQ(FilesIn(folder), filesBefore);
    EXPECT_EQ(GetParam().count(), records);
    // Without a new run the last count would come from the records in memory. After it the
    // catalogue is read again, so a failed save that had left a bad file behind would show.
    Restart();
    EXPECT_EQ(GetParam().count(), records);
}

// A new catalogue manager has to be added here by hand to be covered by the read-only rule.
INSTANTIATE_TEST_SUITE_P(AllSeven, ReadOnly,
                         ::testing::Values(SaveOf<ReadAlphabetManager>("ReadAlphabets"),
                                           SaveOf<WriteAlphabetManager>("WriteAlphabets"),
                                           SaveOf<SpellAlphabetManager>("SpellAlphabets"),
                                           SaveOf<CategoryManager>("Categories"), SaveOf<CardsManager>("Cards"),
                                           SaveOf<TransformsManager>("Transforms"), SaveOf<ItemsManager>("Items")),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace meadow::testing
