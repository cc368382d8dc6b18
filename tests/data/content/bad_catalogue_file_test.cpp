// Content that cannot serve: shipped as a resource, its error reaches the caller; found in the data
// folder, where anything may be, it is logged once, moved aside and the built-in catalogue serves.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/content_error.h"
#include "data/content/cards_manager.h"
#include "data/content/category_manager.h"
#include "data/content/read_alphabet_manager.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/content/transforms_manager.h"
#include "data/content/write_alphabet_manager.h"
#include "platform/io/json_limits.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "tests/data/content/catalogue_fixture.h"
#include "tests/platform/file_helpers.h"

namespace meadow::testing {
namespace {

// What a screen does with a catalogue: every record and every property it reads.
void ReadEveryLetter() {
    // Handing the flag back leaves its value as it was, yet runs both the getter and the setter of
    // the word. A word without an id, as in WordWithoutId, therefore has to raise its error here
    // at the latest.
    for (const auto& letter : ReadAlphabetManager::GetListReadAlphabetsCanShow())
        for (const auto& word : letter->GetListWordsCanShow()) word->IsCanShow(word->IsCanShow());
}
void WriteEveryLetter() {
    for (const auto& letter : WriteAlphabetManager::GetListWriteReadAlphabetsCanShow()) letter->IsCanShow(true);
}
void SpellEveryWord() {
    for (const auto& word : SpellAlphabetManager::GetListSpellAlphabetsCanShow()) word->IsLoadByUrl();
}
void CountEveryCategory() {
    // A catalogue without records comes back as nullopt, which value_or turns into an empty list.
    // The loop then does nothing, which is what the cases with failsAsResource false rely on when
    // they expect no throw.
    for (const auto& category : CategoryManager::AllItems().value_or(CategoryManager::RecordList{})) category->Cost();
}
void PlaceEverySlot() {
    // Only the easy slots are read because the Transforms cases put their damage under "Easy". The
    // sum is thrown away: the three calls matter, since a text that is absent or not three numbers
    // raises ContentError when it is read.
    for (const auto& arrangement : TransformsManager::AllItems().value_or(TransformsManager::RecordList{}))
        for (const auto& slot : arrangement->EasyItemTrans()) slot->Position() + slot->Rotation() + slot->Scale();
}
// Loading is enough to meet the damage of the Cards case, whose root is a string, so no card is
// read. The case ignores the count.
std::size_t DeckCount() { return CardsManager::AllItems().value_or(CardsManager::RecordList{}).size(); }

struct BadContent {
    const char* name;
    // Used as "<resource>.json" when the text is shipped in the asset folder and as the bare name
    // when it lies in the data folder. It must name the catalogue that `use` reads, or the damaged
    // text would not be loaded at all.
    const char* resource;
    std::string json;
    std::function<void()> use;
    // Whether the resource of this text fails (some shapes only leave a resource without records).
    bool failsAsResource = true;
    // GoogleTest finds this by argument-dependent lookup and prints the short name for a failing
    // case instead of the raw bytes of the struct.
    friend void PrintTo(const BadContent& c, std::ostream* out) { *out << c.name; }
};

const std::vector<BadContent>& BadContents() {
    // A wrong type or a missing id inside a record fails as a resource, and so does a root that is
    // an array or a string. The last entries pass false: text that does not parse, JSON null and
    // an object without the expected array give no records and no error. Among the sequences, 1e30
    // is too large for an int and 1.5 is a number but not a whole one; both count as damage, just
    // like "abc" and true.
    static const std::vector<BadContent> cases = {
        {"RootThatIsAnArray", "ReadAlphabets", R"([{"id": "A"}])", ReadEveryLetter},
        {"RootThatIsAString", "WriteAlphabets", R"("letters")", WriteEveryLetter},
        {"CardsRootThatIsNoObject", "Cards", R"("cards")", [] { DeckCount(); }},
        {"LetterWithoutId", "ReadAlphabets", R"({"ReadAlphabets": [{"sq": 1, "nm": "A"}]})", ReadEveryLetter},
        {"LetterWithANumericId", "WriteAlphabets", R"({"WriteAlphabets": [{"id": 7, "sq": 1}]})", WriteEveryLetter},
        {"WordWithoutId", "ReadAlphabets", R"({"ReadAlphabets": [{"id": "A", "arrayWord": [{"name": "ant"}]}]})",
         ReadEveryLetter},
        {"SequenceThatIsText", "ReadAlphabets", R"({"ReadAlphabets": [{"id": "A", "sq": "abc"}, {"id": "B", "sq": 2}]})",
         ReadEveryLetter},
        {"SequenceTooLarge", "WriteAlphabets", R"({"WriteAlphabets": [{"id": "A", "sq": 1e30}, {"id": "B"}]})",
         WriteEveryLetter},
        {"SequenceWithAFraction", "WriteAlphabets", R"({"WriteAlphabets": [{"id": "A", "sq": 1.5}, {"id": "B"}]})",
         WriteEveryLetter},
        {"SequenceThatIsABoolean", "Categories", R"({"Categories": [{"id": "A", "sq": true}, {"id": "B"}]})",
         CountEveryCategory},
        {"LoadByUrlThatIsText", "SpellAlphabets", R"({"SpellAlphabets": [{"id": "A", "isLoadByUrl": "false"}]})",
         SpellEveryWord},
        {"SpellWordWithoutId", "SpellAlphabets", R"({"SpellAlphabets": [{"id": "A"}, {"wordName": "cat"}]})",
         SpellEveryWord},
        {"SlotWithoutScale", "Transforms", R"({"Transforms": [{"Easy": [{"ps": "1,0,0", "rt": "0,0,0"}]}]})",
         PlaceEverySlot},
        {"SlotOfText", "Transforms", R"({"Transforms": [{"Easy": [{"ps": "a,b,c", "rt": "0,0,0", "sc": "1,1,1"}]}]})",
         PlaceEverySlot},
        {"NoRootArray", "WriteAlphabets", R"({"Letters": []})", WriteEveryLetter, false},
        {"NotJson", "SpellAlphabets", R"({"SpellAlphabets": [)", SpellEveryWord, false},
        {"JsonNull", "ReadAlphabets", "null", ReadEveryLetter, false},
        {"NestedTooDeep", "ReadAlphabets", std::string(30000, '['), ReadEveryLetter, false},
    };
    return cases;
}

class BadCatalogueText : public CatalogueTest, public ::testing::WithParamInterface<BadContent> {
protected:
    void TearDown() override {
        // The resource root is shared by the whole process, so a test that pointed it at its own
        // folder has to put it back, or later tests would read the damaged text. TearDown also
        // runs after a failed assertion.
        Resources::SetRoot(MEADOW_ASSET_DIR);
        CatalogueTest::TearDown();
    }
};

TEST_P(BadCatalogueText, AsTheResourceItsErrorReachesTheCallerOnEveryCall) {
    const auto assets = folder / "assets";
    // An ofstream does not create missing parent folders, so the folder must exist before the file
    // is opened.
    std::filesystem::create_directories(assets);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // whole text is on disk before the catalogue is loaded.
    std::ofstream(assets / (std::string(GetParam().resource) + ".json")) << GetParam().json;
    Resources::SetRoot(assets);
    // Catalogues load once per run. The new run has to begin after the root has changed, so that
    // the next use reads the file written above.
    Restart();
    if (!GetParam().failsAsResource) {
        EXPECT_NO_THROW(GetParam().use());
        return;
    }
    // Two calls, because an error on the first must not be remembered as an empty catalogue that
    // lets the second succeed.
    EXPECT_THROW(GetParam().use(), ContentError);
    EXPECT_THROW(GetParam().use(), ContentError) << "a failed load leaves no half-loaded catalogue behind";
}

TEST_P(BadCatalogueText, InTheDataFolderItIsLoggedOnceSetAsideAndTheBuiltInCatalogueServes) {
    const std::string name = GetParam().resource;
    // The capture starts before the file is written and the run restarted, so it holds whatever is
    // logged from then on, whether at the restart or at the first use.
    log::Capture captured;
    OverrideCatalogue(name, GetParam().json);
    EXPECT_NO_THROW(GetParam().use());
    EXPECT_NO_THROW(GetParam().use());
    // Both uses together may log the file only once: the first finds the damage, and the second is
    // served without reading the file again.
    EXPECT_EQ(captured.Count("[DE-SERIALIZE] " + (folder / name).string()), 1) << captured.Text();
    EXPECT_TRUE(captured.Contains("moved to " + (folder / name).string() + ".damaged-")) << captured.Text();
    EXPECT_FALSE(std::filesystem::exists(folder / name));
    const auto aside = NamesStartingWith(folder, name + ".damaged-");
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(aside.size(), 1u);
    // The default-constructed iterator in the comparison below marks the end of the stream, so the
    // file is compared in full, for instance all 30000 brackets of NestedTooDeep.
    std::ifstream kept(folder / aside.front());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), GetParam().json) << "kept as it was";

    // The built-in catalogue, and the store works: the next run reads the resource straight away.
    EXPECT_FALSE(ReadAlphabetManager::GetListReadAlphabetsCanShow().empty());
    // Write letters are used here whichever catalogue was damaged. The check after the restart
    // reads the first of all letters, so it relies on the first shown letter being that same
    // record.
    WriteAlphabetManager::GetListWriteReadAlphabetsCanShow().front()->IsCanShow(false);
    Restart();
    EXPECT_FALSE(WriteAlphabetManager::AllItems()->front()->IsCanShow()) << "the change was stored";
    // Still one file after another run: the damaged text no longer lies under the catalogue's
    // name, so there is nothing to set aside a second time.
    EXPECT_EQ(NamesStartingWith(folder, name + ".damaged-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCatalogueText, ::testing::ValuesIn(BadContents()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Files no text can make.
class BadCatalogueFile : public CatalogueTest {
protected:
    // Expects the caller to have placed the bad entry and removed earlier set-aside ones, since
    // exactly one may exist at the end. It restarts the run itself, and `logged` needs to be only
    // a part of the message.
    void ExpectSetAsideAndTheResourceRead(const std::string& name, const char* logged) {
        log::Capture captured;
        Restart();
        EXPECT_FALSE(ReadAlphabetManager::GetListReadAlphabetsCanShow().empty());
        EXPECT_TRUE(captured.Contains(logged)) << captured.Text();
        // symlink_status looks at the name itself without following a link, so a link left behind
        // would count as existing even if its target were gone.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / name)));
        EXPECT_EQ(NamesStartingWith(folder, name + ".damaged-").size(), 1u);
    }
};

TEST_F(BadCatalogueFile, AFolderAFifoAndAnOversizedFileAreSetAside) {
    // The inner folder makes the entry a folder that is not empty, which a plain remove would
    // refuse. It has to be moved as a whole.
    std::filesystem::create_directories(folder / "ReadAlphabets" / "inside");
    ExpectSetAsideAndTheResourceRead("ReadAlphabets", "ReadAlphabets is a folder; moved to");

    // Clears the result of the previous step, as the helper expects exactly one set-aside entry.
    // remove_all is needed because the first one is a folder with content.
    for (const auto& aside : NamesStartingWith(folder, "ReadAlphabets.damaged-")) std::filesystem::remove_all(folder / aside);
    // Opening a fifo for reading normally waits for a writer, and there is none here. A loader
    // that opened the entry before checking its type would hang instead of failing.
    ASSERT_EQ(::mkfifo((folder / "ReadAlphabets").c_str(), 0600), 0);
    ExpectSetAsideAndTheResourceRead("ReadAlphabets", "is not a regular file; moved to");

    for (const auto& aside : NamesStartingWith(folder, "ReadAlphabets.damaged-")) std::filesystem::remove_all(folder / aside);
    // The text is well-formed JSON, so only its size can be the reason for rejecting it: the
    // blanks alone reach the limit, and the 21 characters around them go past it.
    std::ofstream(folder / "ReadAlphabets") << R"({"ReadAlphabets": [)" << std::string(kMaxCatalogueFileBytes, ' ') << "]}";
    ExpectSetAsideAndTheResourceRead("ReadAlphabets", "is larger than");
}

TEST_F(BadCatalogueFile, AnEmptyFileIsLoggedAndLeftWhereItIs) {
    log::Capture captured;
    OverrideCatalogue("SpellAlphabets", "");
    // SID_01 is the first spell word of the built-in catalogue, so the empty file was passed over.
    // Unlike damaged text it holds nothing to keep, and the checks below expect it under its own
    // name.
    EXPECT_EQ(IdsOf(SpellAlphabetManager::AllItems()).front(), "SID_01");
    EXPECT_EQ(captured.Count("SpellAlphabets is empty; reading the resource instead"), 1) << captured.Text();
    EXPECT_TRUE(std::filesystem::exists(folder / "SpellAlphabets"));
}

TEST_F(BadCatalogueFile, AValidFileStillServesAndTouchesNoFlagUntilAsked) {
    OverrideCatalogue("ReadAlphabets", R"({"ReadAlphabets": [{"id": "Z", "sq": 2, "arrayWord": [{"id": "z1"}]},
                                                             {"id": "Y", "sq": 1}]})");
    // The file lists Z first, but Y has sequence 1 and Z has 2, so the order comes from "sq" and
    // not from the array.
    EXPECT_EQ(IdsOf(ReadAlphabetManager::AllItems()), (std::vector<std::string>{"Y", "Z"}));
    EXPECT_TRUE(StoredInts().empty()) << "checking the file reads no visibility flag";
}

}  // namespace
}  // namespace meadow::testing
