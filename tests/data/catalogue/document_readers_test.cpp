/*
 * Checks where JSON documents are read from and how they are written back. A file in the data
 * folder takes precedence over the app resource of the same name, and the resource steps in when
 * that file is absent or unusable. The fixture sets up both places, and the "from" value of the
 * document read tells which one served it, while a captured log tells why. Documents saved to a
 * file go through ROT47 unless the caller passes a null transform.
 */
#include "data/catalogue/document_readers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/catalogue/base_model.h"
#include "platform/io/log.h"
#include "platform/io/read_file.h"
#include "platform/io/resources.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow {
namespace {

struct Rot47Case {
    const char* plain;
    const char* rotated;
};

class Rot47 : public ::testing::TestWithParam<Rot47Case> {};

TEST_P(Rot47, RotatesPrintableCharactersAndIsItsOwnInverse) {
    EXPECT_EQ(Util::ROT47Str(GetParam().plain), GetParam().rotated);
    EXPECT_EQ(Util::ROT47Str(GetParam().rotated), GetParam().plain);
}

// The 94 characters from code 33 to 126 move by 47, half their number, so a second pass restores
// them: "a" is 97 and becomes 50, "2"; "!" is 33 and becomes 80, "P". Space, tab and line break
// lie outside the range and stay.
INSTANTIATE_TEST_SUITE_P(Texts, Rot47,
                         ::testing::Values(Rot47Case{"abc", "234"}, Rot47Case{"a b", "2 3"}, Rot47Case{"", ""},
                                           Rot47Case{"!~", "PO"}, Rot47Case{"{\"k\":1}", "LQ<Qi`N"},
                                           Rot47Case{"tab\there\n", "E23\t96C6\n"}));

// A fresh data folder and an assets folder holding the app's own "Cards" resource.
class DocumentReadersTest : public testing::FreshDataFolder {
protected:
    // The base class must run first, because the assets folder is made inside its `folder`.
    void SetUp() override {
        FreshDataFolder::SetUp();
        assets = folder / "assets";
        std::filesystem::create_directories(assets);
        std::ofstream(assets / "Cards.json") << R"({"from": "resource"})";
        std::ofstream(assets / "Broken.json") << "{ not json";
        std::ofstream(assets / "List.json") << "[1, 2]";
        Resources::SetRoot(assets);
    }
    // The resource root is set by a static call and would outlast the test, so it goes back to the
    // default.
    void TearDown() override {
        Resources::SetRoot(MEADOW_DEFAULT_ASSET_DIR);
        FreshDataFolder::TearDown();
    }
    // A cache file carries the bare name, "Cards", while the resource is "Cards.json".
    void Cache(const std::string& name, const std::string& text) {
        std::ofstream(DataFolder::Shared().Path() / name) << text;
    }
    // Tells a null document, "(null)", from one without a "from" text, "?".
    static std::string From(const JsonObjectRef& document) {
        return document ? BaseModel(document).GetString("from").value_or("?") : "(null)";
    }

    std::filesystem::path assets;
};

struct CacheCase {
    const char* name;
    // No value means that no file is written; an empty string writes an empty file, which is a
    // case of its own.
    std::optional<std::string> cache;
    const char* readFrom;
    const char* logged;
};

class DocumentCache : public DocumentReadersTest, public ::testing::WithParamInterface<CacheCase> {};

TEST_P(DocumentCache, AFileInTheDataFolderStandsInForTheResource) {
    if (GetParam().cache) Cache("Cards", *GetParam().cache);
    // Must exist before the read, so that the messages of the read are caught.
    log::Capture captured;
    EXPECT_EQ(From(Util::DeSerializeJsonDocFromCacheOrResource("Cards")), GetParam().readFrom);
    EXPECT_TRUE(captured.Contains(GetParam().logged)) << captured.Text();
}

// An empty file is only passed over, while one with the wrong content is also moved away. The
// rotated case shows that this reader does not undo ROT47: its text begins with "L" where "{"
// should be, so it is not JSON.
INSTANTIATE_TEST_SUITE_P(
    Files, DocumentCache,
    ::testing::Values(CacheCase{"NoFile", std::nullopt, "resource", "[DE-SERIALIZE] OPENING RESOURCE :Cards"},
                      CacheCase{"ValidFile", R"({"from": "cache"})", "cache", "[DE-SERIALIZE] OPENING FILE :"},
                      CacheCase{"EmptyFile", "", "resource", "is empty; reading the resource instead"},
                      CacheCase{"NullFile", "null", "resource", "does not hold a JSON object; moved to"},
                      CacheCase{"InvalidFile", "{ half", "resource", "is not valid JSON; moved to"},
                      CacheCase{"RotatedFile", Util::ROT47Str(R"({"from": "cache"})"), "resource",
                                "is not valid JSON"},
                      CacheCase{"RootThatIsNoObject", "[1]", "resource", "does not hold a JSON object"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DocumentReadersTest, ACacheFileTheCheckRefusesIsSetAsideForTheResource) {
    Cache("Cards", R"({"from": "cache"})");
    // A check refuses a document by throwing ContentError, and its message turns up in the log.
    const auto refuse = [](const JsonObjectRef&) { throw ContentError("no cards here"); };
    log::Capture captured;
    EXPECT_EQ(From(Util::DeSerializeJsonDocFromCacheOrResource("Cards", refuse)), "resource");
    EXPECT_TRUE(captured.Contains("cannot serve: no cards here; moved to")) << captured.Text();
    // The refused file no longer has its old name, so a later read would go straight to the
    // resource.
    EXPECT_FALSE(std::filesystem::exists(folder / "Cards"));
}

TEST_F(DocumentReadersTest, ResourceDocuments) {
    EXPECT_EQ(From(Util::DeSerializeJsonDocFromResource("Cards")), "resource");
    EXPECT_EQ(Util::DeSerializeJsonDocFromResource("Missing"), nullptr);
    // Text that does not parse gives null, just like a missing resource, but valid JSON with
    // another root throws.
    EXPECT_EQ(Util::DeSerializeJsonDocFromResource("Broken"), nullptr);
    EXPECT_THROW(Util::DeSerializeJsonDocFromResource("List"), ContentError);
    EXPECT_EQ(Util::ReadTextFromResource("Cards"), R"({"from": "resource"})");
    EXPECT_EQ(Util::ReadBytesFromResource("Missing"), std::nullopt);
    EXPECT_EQ(Util::ReadBytesFromResource("List")->size(), 6u);
}

TEST_F(DocumentReadersTest, DocumentFilesAreRotatedByDefaultAndReadBack) {
    const auto file = Util::FileUpdateLocation();
    EXPECT_EQ(file, folder / "njfu");
    const JsonObjectRef document = Util::DeSerializeJSON(R"({"from": "file", "n": [1, 2]})");
    ASSERT_TRUE(Util::SerializeJsonDocToFile(file, document));
    // The document is written without spaces first and rotated afterwards.
    EXPECT_EQ(ReadWholeFile(file), Util::ROT47Str(R"({"from":"file","n":[1,2]})"));
    EXPECT_EQ(WriteJson(Util::DeSerializeJsonDocFromFile(file)), WriteJson(document));
    // A null transform takes the file as it stands, and the rotated text is not JSON.
    EXPECT_THROW(Util::DeSerializeJsonDocFromFile(file, nullptr), ContentError);
}

TEST_F(DocumentReadersTest, DocumentFileEdges) {
    const auto file = folder / "doc";
    // A null document is turned down before any file is created.
    EXPECT_FALSE(Util::SerializeJsonDocToFile(file, nullptr));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Util::DeSerializeJsonDocFromFile(file), nullptr);
    // An empty file reads as null, the same as a missing one.
    std::ofstream(file) << "";
    EXPECT_EQ(Util::DeSerializeJsonDocFromFile(file), nullptr);

    log::Capture captured;
    // The parent folder does not exist, so the write fails; the caller learns of it from the
    // result and the log, not from an exception.
    EXPECT_FALSE(Util::SerializeJsonDocToFile(folder / "no-such-folder" / "doc", NewJsonObject(), nullptr));
    EXPECT_TRUE(captured.Contains("[Util] Error in persisting file: "));
}

TEST(DeSerializeJSON, ObjectsOnly) {
    EXPECT_EQ(Util::DeSerializeJSON("null"), nullptr);
    EXPECT_EQ(WriteJson(Util::DeSerializeJSON(R"({"a":1})")), R"({"a":1})");
    EXPECT_THROW(Util::DeSerializeJSON("[1]"), ContentError);
    // Broken text throws here, whereas the resource reader above answers it with null.
    EXPECT_THROW(Util::DeSerializeJSON("{"), ContentError);
}

}  // namespace
}  // namespace meadow
