/*
 * Checks the read, write, spell and category catalogues through their managers: order, visibility
 * flags, look-ups and record fields. Some tests use the real content, while others first replace
 * one catalogue with a few lines of JSON. Parameterised tests keep their managers' calls in
 * function objects, so that one test body serves several kinds of record. Visibility flags and
 * category counters go through the local storage, and Restart separates what was stored from what
 * was merely held in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/content/category_manager.h"
#include "data/content/read_alphabet_manager.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/content/write_alphabet_manager.h"
#include "tests/data/content/catalogue_fixture.h"

namespace meadow::testing {
namespace {

using Ids = std::vector<std::string>;

class LetterCatalogues : public CatalogueTest {};

// --- order

struct OrderCase {
    const char* name;
    // GoogleTest finds this by argument-dependent look-up and prints the name when a case fails,
    // where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }
    // Serves both as the name of the catalogue to replace and as the key of the array inside its
    // JSON.
    const char* resource;
    // Called inside the test body after the override, so it lists the replaced content.
    std::function<Ids()> ids;
    Ids expected;
};

class LetterCatalogueOrder : public CatalogueTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LetterCatalogueOrder, SortedBySequenceExceptSpellWords) {
    const std::string resource = GetParam().resource;
    // The array order 2, 1, 3, none differs from the sorted order, so a catalogue left unsorted
    // gives another result. X0 has no sequence and is expected ahead of sequence 1. Only the spell
    // words keep X2, X1, X3, X0.
    OverrideCatalogue(resource, "{\"" + resource + R"(": [{"id": "X2", "sq": 2}, {"id": "X1", "sq": 1},
                                                      {"id": "X3", "sq": 3}, {"id": "X0"}]})");
    EXPECT_EQ(GetParam().ids(), GetParam().expected);
}

// The last argument turns each case's name into part of the test's name, so names have to be
// unique within the table and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, LetterCatalogueOrder,
    ::testing::Values(OrderCase{"ReadLetters", "ReadAlphabets", [] { return IdsOf(ReadAlphabetManager::AllItems()); },
                                {"X0", "X1", "X2", "X3"}},
                      OrderCase{"WriteLetters", "WriteAlphabets",
                                [] { return IdsOf(WriteAlphabetManager::AllItems()); }, {"X0", "X1", "X2", "X3"}},
                      OrderCase{"Categories", "Categories", [] { return IdsOf(CategoryManager::AllItems()); },
                                {"X0", "X1", "X2", "X3"}},
                      OrderCase{"SpellWordsKeepTheArrayOrder", "SpellAlphabets",
                                [] { return IdsOf(SpellAlphabetManager::AllItems()); }, {"X2", "X1", "X3", "X0"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- visibility

TEST_F(LetterCatalogues, FreshInstallShowsEveryLetterAndListingStoresOneFlagPerLetter) {
    const auto all = ReadAlphabetManager::AllItems();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 26u);
    // This has to come before the first listing, because asking for the letters that can be shown
    // is what writes the flags.
    EXPECT_TRUE(StoredInts().empty()) << "loading alone stores nothing";

    EXPECT_EQ(IdsOf(ReadAlphabetManager::GetListReadAlphabetsCanShow()), IdsOf(*all));
    // One pair for each letter, in catalogue order, with 1 meaning shown.
    std::vector<std::pair<std::string, int>> expected;
    for (const auto& letter : *all) expected.emplace_back(*letter->Id(), 1);
    EXPECT_EQ(StoredInts(), expected);

    Restart();
    EXPECT_EQ(StoredInts(), expected) << "the flags are on disk";
}

// One kind of record with a visibility flag: how to list all of them, the visible ones, and set one.
struct VisibilityCase {
    const char* name;
    friend void PrintTo(const VisibilityCase& c, std::ostream* out) { *out << c.name; }
    // Returns the ids of hidden and visible records alike, so it serves as the reference that the
    // visible list is compared with.
    std::function<Ids()> all;
    std::function<Ids()> visible;
    std::function<void(const std::string& id, bool)> show;
};

// A template because each catalogue has its own record type; the records need only Id and
// IsCanShow.
template <class Records>
void ShowById(const Records& records, const std::string& id, bool value) {
    const auto record = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r->Id() == id; });
    // A failed ASSERT returns from this helper only, which protects the dereference below; the
    // calling test carries on with the failure recorded.
    ASSERT_NE(record, records.end()) << id;
    (*record)->IsCanShow(value);
}

// The functions capture nothing and ask the manager again on each call, so they still work after
// Restart, when records fetched earlier would belong to the previous run.
const VisibilityCase kVisibilityCases[] = {
    {"ReadLetters", [] { return IdsOf(ReadAlphabetManager::AllItems()); },
     [] { return IdsOf(ReadAlphabetManager::GetListReadAlphabetsCanShow()); },
     [](const std::string& id, bool value) { ShowById(*ReadAlphabetManager::AllItems(), id, value); }},
    {"WriteLetters", [] { return IdsOf(WriteAlphabetManager::AllItems()); },
     [] { return IdsOf(WriteAlphabetManager::GetListWriteReadAlphabetsCanShow()); },
     [](const std::string& id, bool value) { ShowById(*WriteAlphabetManager::AllItems(), id, value); }},
    {"SpellWords", [] { return IdsOf(SpellAlphabetManager::AllItems()); },
     [] { return IdsOf(SpellAlphabetManager::GetListSpellAlphabetsCanShow()); },
     [](const std::string& id, bool value) { ShowById(*SpellAlphabetManager::AllItems(), id, value); }},
    {"WordsOfALetter", [] { return IdsOf(ReadAlphabetManager::GetReadAlphabetById("RID_02")->Items()); },
     [] { return IdsOf(ReadAlphabetManager::GetReadAlphabetById("RID_02")->GetListWordsCanShow()); },
     [](const std::string& id, bool value) {
         // The words of a letter are reached through their letter, here RID_02, and not through a
         // manager of their own.
         ShowById(ReadAlphabetManager::GetReadAlphabetById("RID_02")->Items(), id, value);
     }},
};

class Visibility : public CatalogueTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(Visibility, HiddenRecordsLeaveTheVisibleListUntilShownAgain) {
    const VisibilityCase& kind = GetParam();
    const Ids all = kind.all();
    // With only two records all[1] and all.back() would be the same one, and the erase and
    // pop_back below would take out two ids for one hidden record.
    ASSERT_GE(all.size(), 3u);
    // The test relies on starting with nothing hidden.
    ASSERT_EQ(kind.visible(), all);

    kind.show(all[1], false);
    kind.show(all.back(), false);
    // For ids A, B, C, D the test hides B and D and expects A, C. Showing B again then gives A, B,
    // C, with D still hidden.
    Ids expected = all;
    expected.erase(expected.begin() + 1);
    expected.pop_back();
    EXPECT_EQ(kind.visible(), expected);
    EXPECT_EQ(kind.all(), all) << "hidden records stay in the catalogue";

    // Only ids are kept in all and expected, so both remain usable across the restart.
    Restart();
    EXPECT_EQ(kind.visible(), expected) << "a new run reads the stored flags";

    kind.show(all[1], true);
    expected.insert(expected.begin() + 1, all[1]);
    EXPECT_EQ(kind.visible(), expected) << "back in its catalogue place";
}

INSTANTIATE_TEST_SUITE_P(Records, Visibility, ::testing::ValuesIn(kVisibilityCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LetterCatalogues, RecordsWithEqualIdsShareOneFlagUnderTheBareId) {
    // Gives a spell word the id of a real read letter, so that two catalogues hold RID_03 at once.
    OverrideCatalogue("SpellAlphabets", R"({"SpellAlphabets": [{"id": "RID_03", "wordName": "cat"}]})");
    ReadAlphabetManager::GetReadAlphabetById("RID_03")->IsCanShow(false);
    // The key is the id alone, without a prefix for the kind of record. HasKey shows that the 0
    // read next is a stored flag.
    EXPECT_TRUE(LocalStorage::Instance().HasKey("RID_03"));
    EXPECT_EQ(LocalStorage::Instance().GetInt("RID_03"), 0);
    // The word was never hidden itself; it disappears because it reads the flag written through
    // the letter. Ids therefore have to differ between catalogues if their flags are to be
    // independent.
    EXPECT_TRUE(SpellAlphabetManager::GetListSpellAlphabetsCanShow().empty());
}

// --- look-ups

struct LookupCase {
    const char* name;
    friend void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }
    std::function<std::string()> found;  // the id found, "(null)" for none
    const char* expected;
};

// Keeps two outcomes apart: "(null)" means no record was found, "?" a record that has no id.
template <class Record>
std::string IdOrNull(const Record& record) {
    return record ? record->Id().value_or("?") : "(null)";
}

// Nothing is looked up while the table is built; each function runs inside its test. The ids do
// not number alike: the letter E is RID_05 among the read letters, while A is WID_00 among the
// write letters.
const LookupCase kLookups[] = {
    {"ReadById", [] { return IdOrNull(ReadAlphabetManager::GetReadAlphabetById("RID_05")); }, "RID_05"},
    {"ReadByIdIsCaseSensitive", [] { return IdOrNull(ReadAlphabetManager::GetReadAlphabetById("rid_05")); }, "(null)"},
    {"ReadByUnknownId", [] { return IdOrNull(ReadAlphabetManager::GetReadAlphabetById("RID_99")); }, "(null)"},
    {"ReadByName", [] { return IdOrNull(ReadAlphabetManager::GetReadAlphabetByName("E")); }, "RID_05"},
    {"ReadByNameIsCaseSensitive", [] { return IdOrNull(ReadAlphabetManager::GetReadAlphabetByName("e")); }, "(null)"},
    {"WriteById", [] { return IdOrNull(WriteAlphabetManager::GetWriteAlphabetById("WID_25")); }, "WID_25"},
    {"WriteByName", [] { return IdOrNull(WriteAlphabetManager::GetWriteAlphabetByName("A")); }, "WID_00"},
    {"WriteByIdIsCaseSensitive", [] { return IdOrNull(WriteAlphabetManager::GetWriteAlphabetById("wid_00")); },
     "(null)"},
    {"SpellById", [] { return IdOrNull(SpellAlphabetManager::GetSpellAlphabetById("SID_02")); }, "SID_02"},
    {"SpellByIdIsCaseSensitive", [] { return IdOrNull(SpellAlphabetManager::GetSpellAlphabetById("sid_02")); },
     "(null)"},
    {"CategoryById", [] { return IdOrNull(CategoryManager::GetCategoryById("CID_02")); }, "CID_02"},
    {"CategoryByName", [] { return IdOrNull(CategoryManager::GetCategoryByName("Animals")); }, "CID_01"},
};

class Lookup : public CatalogueTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(Lookup, FindsTheFirstExactMatch) { EXPECT_EQ(GetParam().found(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(RealContent, Lookup, ::testing::ValuesIn(kLookups),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LetterCatalogues, LookupsReturnTheFirstOfEqualIdsAndRecordsCarryTheirFields) {
    // The two records named A have sequences 1 and 3, with B between them once sorted, so the
    // look-up should give the one called first.
    OverrideCatalogue("ReadAlphabets", R"({"ReadAlphabets": [
        {"id": "B", "sq": 2, "nm": "second"},
        {"id": "A", "sq": 1, "nm": "first", "ds": "A is for ant", "clipName": "a"},
        {"id": "A", "sq": 3, "nm": "third"}]})");
    const auto letter = ReadAlphabetManager::GetReadAlphabetById("A");
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->Name(), "first");
    EXPECT_EQ(letter->Sequence(), 1);
    EXPECT_EQ(letter->Description(), "A is for ant");
    EXPECT_EQ(letter->ClipName(), "a");
    // A missing field reads as nullopt, which differs from a field holding empty text.
    EXPECT_EQ(ReadAlphabetManager::GetReadAlphabetById("B")->ClipName(), std::nullopt);
}

// The array lists C3 before C1 but the result is C1, C3, so catalogue order here means the order
// by sequence. The type is matched with its case, hence nothing for "Cards".
TEST_F(LetterCatalogues, CategoriesByTypeKeepCatalogueOrder) {
    OverrideCatalogue("Categories", R"({"Categories": [
        {"id": "C3", "sq": 3, "type": "cards"}, {"id": "C1", "sq": 1, "type": "cards"},
        {"id": "C2", "sq": 2, "type": "shapes"}]})");
    EXPECT_EQ(IdsOf(CategoryManager::GetCategoryByType("cards")), (Ids{"C1", "C3"}));
    EXPECT_TRUE(CategoryManager::GetCategoryByType("Cards").empty());
}

// --- records

TEST_F(LetterCatalogues, ReadLetterWordsAreBuiltOnceAndViewTheCatalogue) {
    const auto letter = ReadAlphabetManager::GetReadAlphabetById("RID_01");
    ASSERT_TRUE(letter);
    const auto& words = letter->Items();
    ASSERT_FALSE(words.empty());
    // Equal addresses show that the second call returns the same vector and does not build
    // another.
    EXPECT_EQ(&letter->Items(), &words);
    EXPECT_EQ(words[0]->WordName(), "apple");
    EXPECT_EQ(words[0]->WordClipName(), "apple");
    EXPECT_EQ(words[0]->ImageUrl(), "");

    // Writes through the word, then reads the letter's own JSON array. A word that held a copy of
    // its object would leave "apple" there.
    words[0]->Set("name", "apricot");
    const auto array = letter->Get<JsonArray>("arrayWord");
    ASSERT_TRUE(array);
    EXPECT_EQ(BaseModel(*array->at(0).If<JsonObjectRef>()).GetString("name"), "apricot");
}

TEST_F(LetterCatalogues, ALetterWithoutWordsHasAnEmptyList) {
    // Covers both ways of having no words: A lacks the array altogether and B has a number in its
    // place.
    OverrideCatalogue("ReadAlphabets", R"({"ReadAlphabets": [{"id": "A", "sq": 1}, {"id": "B", "arrayWord": 3}]})");
    EXPECT_TRUE(ReadAlphabetManager::GetReadAlphabetById("A")->Items().empty());
    EXPECT_TRUE(ReadAlphabetManager::GetReadAlphabetById("B")->GetListWordsCanShow().empty());
}

TEST_F(LetterCatalogues, SpellWordFields) {
    // S1 sets each field to a different value, so an accessor reading the wrong key shows up. S2
    // has only an id, for the default of IsLoadByUrl.
    OverrideCatalogue("SpellAlphabets", R"({"SpellAlphabets": [
        {"id": "S1", "charClipName": "c", "wordName": "cat", "wordClipName": "cat_clip", "wordImageUrl": "u",
         "wordClipUrl": "v", "isLoadByUrl": true}, {"id": "S2"}]})");
    const auto words = SpellAlphabetManager::AllItems();
    ASSERT_TRUE(words);
    const auto& cat = words->at(0);
    EXPECT_EQ(cat->CharClipName(), "c");
    EXPECT_EQ(cat->WordName(), "cat");
    EXPECT_EQ(cat->WordClipName(), "cat_clip");
    EXPECT_EQ(cat->WordImageUrl(), "u");
    EXPECT_EQ(cat->WordClipUrl(), "v");
    EXPECT_TRUE(cat->IsLoadByUrl());
    EXPECT_FALSE(words->at(1)->IsLoadByUrl());
}

TEST_F(LetterCatalogues, CategoryFieldsAndItsStoredCounter) {
    const auto category = CategoryManager::GetCategoryById("CID_01");
    ASSERT_TRUE(category);
    EXPECT_EQ(category->Name(), "Animals");
    // The quantity is text while the cost below is a number.
    EXPECT_EQ(category->Quantity(), "27");
    EXPECT_EQ(category->TextureName(), "zebra");
    EXPECT_EQ(category->Type(), "cards");
    EXPECT_EQ(category->Cost(), 0);
    EXPECT_EQ(category->ImageURL(), std::nullopt) << "the text null stands for no picture";

    EXPECT_EQ(category->Count(), 0);
    // The counter's key puts a prefix before the id, so it cannot collide with a visibility flag
    // stored under the bare id. Reading an absent counter gives 0 and creates no key.
    EXPECT_FALSE(LocalStorage::Instance().HasKey("Category_key_id_CID_01")) << "reading stores nothing";
    category->Count(4);
    Restart();
    // The category is fetched again because the earlier record dates from before the restart and
    // could answer 4 from memory.
    EXPECT_EQ(CategoryManager::GetCategoryById("CID_01")->Count(), 4);
    EXPECT_EQ(LocalStorage::Instance().GetInt("Category_key_id_CID_01"), 4);
    // Another category still counts 0, so the counters are separate for each id.
    EXPECT_EQ(CategoryManager::GetCategoryById("CID_02")->Count(), 0);
}

}  // namespace
}  // namespace meadow::testing
