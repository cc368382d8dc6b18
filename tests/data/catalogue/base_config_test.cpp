/*
 * Exercises a catalogue base class through a small catalogue of letters whose JSON text, load
 * count and sort order the tests control. The fixture drops the shared instance before each test,
 * so the next Instance() runs the deserializer on `text`, builds records from the root array and
 * lets PostLoad sort them. The static `text` and `loads` outlive a test, so the fixture resets
 * them on both sides of it. The checks mostly compare record ids in order, and sometimes the raw
 * JSON, because the two can be ordered differently.
 */
#include "data/catalogue/base_config.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace meadow {
namespace {

class Letter : public BaseModel {
public:
    using BaseModel::BaseModel;
    std::optional<std::string> Id() const { return GetString("id"); }
    // A record without "sq" reads as 0 and so sorts ahead of those numbered from 1.
    std::int32_t Sequence() const { return GetInt("sq"); }
};

// A catalogue whose resource is whatever the test puts in `text`, sorted by "sq" after loading.
class LetterCatalogue : public BaseConfig<LetterCatalogue, Letter> {
public:
    // No value means that there is no resource: the deserializer then hands back a null document
    // instead of throwing.
    static inline std::optional<std::string> text;
    // Counts runs of the deserializer, not calls of Instance(), which is what tells a shared
    // instance from a reloaded one.
    static inline int loads = 0;

    std::string ResourceName() const override { return "Letters"; }
    std::optional<std::string> RootKey() const override { return "Letters"; }
    Deserializer DeserializeFunc() const override {
        return [](std::string_view) -> JsonObjectRef {
            ++loads;
            return text ? Util::DeSerializeJSON(*text) : nullptr;
        };
    }
    Converter ItemConverter() const override {
        return [](const JsonObjectRef& map) { return std::make_shared<Letter>(map); };
    }
    void PostLoad() override {
        // Items() is null when the document has no root array. The sort moves the records only;
        // the JSON array keeps its document order.
        if (auto* items = Items())
            std::sort(items->begin(), items->end(), [](const Record& a, const Record& b) {
                return a->Sequence() < b->Sequence();
            });
    }
    void Save() override { throw NotImplementedError("catalogues are read-only"); }
};

// A null list gives an empty vector, so a test that cares about null has to look at Items()
// itself.
std::vector<std::string> Ids(const LetterCatalogue::RecordList* items) {
    std::vector<std::string> ids;
    if (items)
        for (const auto& item : *items) ids.push_back(item->Id().value_or("?"));
    return ids;
}

class BaseConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(R"({"Letters": [{"id": "a", "sq": 1}]})"); }
    void TearDown() override { Reset(std::nullopt); }
    // Drops the shared catalogue; the next Instance() loads `resource`.
    static void Reset(std::optional<std::string> resource) {
        // Instance() may have to load before there is anything to clear, so the text must be
        // loadable at this point; text left by a failed-load test would throw here.
        LetterCatalogue::text = "{}";
        LetterCatalogue::Instance()->Clear();
        LetterCatalogue::text = std::move(resource);
        // Zeroed last, so that a load made only for the sake of Clear() is not counted.
        LetterCatalogue::loads = 0;
    }
};

TEST_F(BaseConfigTest, LoadItemsSkipsElementsThatAreNotObjects) {
    // Two of the six elements are objects. They load as b (2), a (1), and PostLoad turns them
    // round.
    Reset(R"({"Letters": [{"id": "b", "sq": 2}, 3, null, "x", [], {"id": "a", "sq": 1}], "other": 1})");
    EXPECT_EQ(Ids(LetterCatalogue::Instance()->Items()), (std::vector<std::string>{"a", "b"}));
}

struct MissingRootCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::optional<std::string> resource;
};

class BaseConfigWithoutRecords : public BaseConfigTest, public ::testing::WithParamInterface<MissingRootCase> {};

TEST_P(BaseConfigWithoutRecords, ItemsAreNullNotEmpty) {
    Reset(GetParam().resource);
    EXPECT_EQ(LetterCatalogue::Instance()->Items(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Resources, BaseConfigWithoutRecords,
                         ::testing::Values(MissingRootCase{"NoResource", std::nullopt},
                                           MissingRootCase{"NoRootKey", R"({"Other": []})"},
                                           MissingRootCase{"RootIsNotAnArray", R"({"Letters": {"id": "a"}})"},
                                           MissingRootCase{"NullDocument", "null"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BaseConfigTest, RecordsViewTheDocumentItself) {
    auto catalogue = LetterCatalogue::Instance();
    (*catalogue->Items())[0]->Set("id", "z");
    // Reads through a new model over the array's own element, so "z" appears only if the record
    // shares that map and holds no copy.
    EXPECT_EQ(BaseModel(*catalogue->Get<JsonArray>("Letters")->at(0).If<JsonObjectRef>()).GetString("id"), "z");
}

TEST_F(BaseConfigTest, SharedInstanceLoadsOnceUntilCleared) {
    auto first = LetterCatalogue::Instance();
    EXPECT_EQ(LetterCatalogue::Instance(), first);
    EXPECT_EQ(LetterCatalogue::loads, 1);

    // The cleared object loses its records and its place as the shared instance, so the next
    // Instance() loads a second one.
    first->Clear();
    EXPECT_EQ(first->Items(), nullptr);
    auto second = LetterCatalogue::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(LetterCatalogue::loads, 2);
    EXPECT_EQ(Ids(second->Items()), (std::vector<std::string>{"a"}));
}

TEST_F(BaseConfigTest, RefreshReloadsAnObjectThatIsNoLongerShared) {
    auto shared = LetterCatalogue::Instance();
    LetterCatalogue::text = R"({"Letters": [{"id": "q"}]})";
    // Reloads this object from the new `text`, yet does not make it the shared instance again.
    shared->Refresh();
    EXPECT_EQ(Ids(shared->Items()), (std::vector<std::string>{"q"}));
    EXPECT_NE(LetterCatalogue::Instance(), shared);
}

TEST_F(BaseConfigTest, AFailedLoadReachesEveryCallerUntilTheContentIsMended) {
    Reset(R"(["not", "an", "object"])");
    EXPECT_THROW(LetterCatalogue::Instance(), ContentError);
    EXPECT_THROW(LetterCatalogue::Instance(), ContentError);
    // No Reset is needed here: after a failed load, Instance() tries again with whatever `text`
    // holds now.
    LetterCatalogue::text = R"({"Letters": [{"id": "a"}]})";
    EXPECT_EQ(Ids(LetterCatalogue::Instance()->Items()), (std::vector<std::string>{"a"}));
}

TEST_F(BaseConfigTest, AddJoinsTheRootArrayAndTheRecords) {
    auto catalogue = LetterCatalogue::Instance();
    auto map = NewJsonObject();
    (*map)["id"] = "n";
    catalogue->Add(map);
    // "n" has no "sq" and would sort first as 0; it stands last because Add appends without
    // sorting again.
    EXPECT_EQ(Ids(catalogue->Items()), (std::vector<std::string>{"a", "n"}));
    EXPECT_EQ(catalogue->Get<JsonArray>("Letters")->back(), JsonValue(map));
}

TEST_F(BaseConfigTest, RemoveTakesTheRecordsOwnElementEvenWhenSortedOrSkipped) {
    Reset(R"({"Letters": [{"id": "c", "sq": 3}, 7, {"id": "b", "sq": 2}, {"id": "a", "sq": 1}]})");
    auto catalogue = LetterCatalogue::Instance();
    // Record 0 is element 3 of the array, after c, 7 and b. Removing by the record's index would
    // take c instead.
    const auto a = (*catalogue->Items())[0];
    ASSERT_EQ(a->Id(), "a");
    catalogue->Remove(a);
    EXPECT_EQ(Ids(catalogue->Items()), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(WriteJson(catalogue->GetRaw()), R"({"Letters":[{"id":"c","sq":3},7,{"id":"b","sq":2}]})");

    // A record already removed and a null record are both ignored, so the count stays at 2.
    catalogue->Remove(a);
    catalogue->Remove(nullptr);
    EXPECT_EQ(catalogue->Items()->size(), 2u);
}

TEST_F(BaseConfigTest, AddAndRemoveGiveUpWithoutARootArray) {
    Reset(R"({"Other": []})");
    auto catalogue = LetterCatalogue::Instance();
    // Add does not create the missing root array; the document stays as it was.
    catalogue->Add(NewJsonObject());
    catalogue->Remove(std::make_shared<Letter>());
    EXPECT_EQ(catalogue->Items(), nullptr);
    EXPECT_EQ(WriteJson(catalogue->GetRaw()), R"({"Other":[]})");
}

TEST_F(BaseConfigTest, ItemsAreBuiltOnDemandFromADocumentSetByOtherMeans) {
    LetterCatalogue catalogue;
    // The fixture's `text` holds "a", so finding "x" shows that the records come from this
    // document and not from a load.
    catalogue.UpdateDoc(Util::DeSerializeJSON(R"({"Letters": [{"id": "x"}]})"));
    EXPECT_EQ(Ids(catalogue.Items()), (std::vector<std::string>{"x"}));
}

TEST_F(BaseConfigTest, SaveIsRefused) {
    auto catalogue = LetterCatalogue::Instance();
    EXPECT_THROW(catalogue->Save(), NotImplementedError);
    EXPECT_EQ(Ids(catalogue->Items()), (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace meadow
