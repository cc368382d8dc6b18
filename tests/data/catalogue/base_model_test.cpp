/*
 * Checks how a model, a view over a JSON object, reads, converts and writes values. The fixture
 * tests parse the same sample record and read it by key: a present value is converted, passed over
 * or refused with ContentError, while an absent key gives a default, except for enums and the
 * indexer, which throw. The list and model readers hand elements to a converter function. The last
 * tests turn to sharing: models over one map see each other's writes, and UpdateDoc points a model
 * at another map.
 */
#include "data/catalogue/base_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace meadow {

// This enum and its name table stay outside the unnamed namespace, because a template may only be
// specialized in a namespace that encloses it.
enum class Shape { Circle, Square };
template <>
struct EnumNames<Shape> {
    // GetEnum looks names up here with regard to case: "Square" is found, "SQUARE" is a
    // ContentError.
    static constexpr std::pair<std::string_view, Shape> members[] = {{"Circle", Shape::Circle}, {"Square", Shape::Square}};
};

namespace {

// The text must be valid JSON with an object at its root, since both steps are dereferenced
// directly.
JsonObjectRef Document(std::string_view text) { return *ParseJson(text)->If<JsonObjectRef>(); }

// The values sit on the edges of the conversions: numbers held as text, a fraction, a whole number
// too large for 32 bits but not for 64, and arrays of mixed kinds.
const char* const kRecord = R"({
    "five": 5, "twelve": "12", "half": 1.5, "minus": "-4", "yes": true, "none": null,
    "words": ["a", 3, "b", null], "kids": [{"n": 1}, 2, {"n": 3}, "x"], "inner": {"n": 7},
    "shape": "Square", "shout": "SQUARE", "huge": 9999999999, "word": "abc"
})";

class BaseModelTest : public ::testing::Test {
protected:
    BaseModel record{Document(kRecord)};
};

TEST_F(BaseModelTest, ReadsConvertThePresentValue) {
    // GetString accepts text only, so the number 5 reads as absent; GetAsString writes it out as
    // "5".
    EXPECT_EQ(record.GetString("five"), std::nullopt);
    EXPECT_EQ(record.GetAsString("five"), "5");
    EXPECT_EQ(record.GetInt("five"), 5);
    EXPECT_EQ(record.GetInt("twelve"), 12);
    EXPECT_EQ(record.GetString("twelve"), "12");
    EXPECT_EQ(record.GetInt("minus"), -4);
    EXPECT_EQ(record.GetFloat("half"), 1.5f);
    EXPECT_EQ(record.GetFloat("twelve"), 12.0f);
    EXPECT_EQ(record.GetLong("huge"), 9999999999);
    EXPECT_TRUE(record.GetBool("yes"));
    EXPECT_EQ(record.GetAsString("yes"), "true");
    // The 3 and the null among the words are dropped without an error.
    EXPECT_EQ(record.GetStringList("words"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(record.GetEnum<Shape>("shape"), Shape::Square);
    ASSERT_NE(record.Get<JsonObject>("inner"), nullptr);
    EXPECT_EQ(BaseModel(record.Get<JsonObject>("inner")).GetInt("n"), 7);
    // Asking Get for the wrong kind of container gives null, unlike the number readers, which
    // throw.
    EXPECT_EQ(record.Get<JsonArray>("inner"), nullptr);
    EXPECT_EQ(record.Get<JsonObject>("words"), nullptr);
}

TEST_F(BaseModelTest, AbsentKeysReadAsDefaults) {
    EXPECT_EQ(record.GetString("absent"), std::nullopt);
    EXPECT_EQ(record.GetInt("absent"), 0);
    EXPECT_EQ(record.GetLong("absent"), 0);
    EXPECT_EQ(record.GetFloat("absent"), 0.0f);
    EXPECT_FALSE(record.GetBool("absent"));
    EXPECT_EQ(record.GetAsString("absent"), "");
    EXPECT_TRUE(record.GetStringList("absent").empty());
    // This key is present but holds text, and still reads as an empty list.
    EXPECT_TRUE(record.GetStringList("word").empty());
    EXPECT_EQ(record.Get<JsonArray>("absent"), nullptr);
}

struct ContentErrorCase {
    const char* name;
    // The value read is thrown away; only the exception counts.
    std::function<void(const BaseModel&)> read;
};

class BaseModelContentError : public BaseModelTest, public ::testing::WithParamInterface<ContentErrorCase> {};

TEST_P(BaseModelContentError, ReachesTheCaller) { EXPECT_THROW(GetParam().read(record), ContentError); }

// A key that is present but null throws in GetInt, whereas an absent one reads as 0. 9999999999 is
// above 2147483647, so GetInt refuses it where GetLong reads it. The last two cases use an absent
// key, because an enum and the indexer have no default to fall back on.
INSTANTIATE_TEST_SUITE_P(
    MistypedValues, BaseModelContentError,
    ::testing::Values(ContentErrorCase{"IntOfAFraction", [](const BaseModel& r) { r.GetInt("half"); }},
                      ContentErrorCase{"IntOfAWord", [](const BaseModel& r) { r.GetInt("word"); }},
                      ContentErrorCase{"IntOfABoolean", [](const BaseModel& r) { r.GetInt("yes"); }},
                      ContentErrorCase{"IntOfNull", [](const BaseModel& r) { r.GetInt("none"); }},
                      ContentErrorCase{"IntBeyond32Bits", [](const BaseModel& r) { r.GetInt("huge"); }},
                      ContentErrorCase{"LongOfAWord", [](const BaseModel& r) { r.GetLong("word"); }},
                      ContentErrorCase{"FloatOfAWord", [](const BaseModel& r) { r.GetFloat("word"); }},
                      ContentErrorCase{"FloatOfAnArray", [](const BaseModel& r) { r.GetFloat("words"); }},
                      ContentErrorCase{"BoolOfANumber", [](const BaseModel& r) { r.GetBool("five"); }},
                      ContentErrorCase{"BoolOfText", [](const BaseModel& r) { r.GetBool("word"); }},
                      ContentErrorCase{"EnumOfAnUnknownName", [](const BaseModel& r) { r.GetEnum<Shape>("shout"); }},
                      ContentErrorCase{"EnumOfAnAbsentKey", [](const BaseModel& r) { r.GetEnum<Shape>("absent"); }},
                      ContentErrorCase{"IndexerOfAnAbsentKey", [](const BaseModel& r) { r["absent"]; }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BaseModelTest, ModelListsConvertObjectElementsOnly) {
    const std::function<int(const JsonObjectRef&)> number = [](const JsonObjectRef& o) {
        return BaseModel(o).GetInt("n");
    };
    // Only the objects reach the converter, so 2 and "x" leave no gap: four elements give two
    // results.
    EXPECT_EQ(record.GetModelListFromArray<int>("kids", number), (std::vector<int>{1, 3}));
    // An absent key, a value that is no array and an empty converter all give no list at all, as
    // distinct from an empty one.
    EXPECT_EQ(record.GetModelListFromArray<int>("absent", number), std::nullopt);
    EXPECT_EQ(record.GetModelListFromArray<int>("inner", number), std::nullopt);
    EXPECT_EQ(record.GetModelListFromArray<int>("kids", {}), std::nullopt);

    const std::function<std::string(const std::string&)> upper = [](const std::string& s) { return s + "!"; };
    // The second template argument picks text elements instead of objects, so 3 and null are
    // skipped here. The extra brackets keep the macro from splitting at the comma between the
    // template arguments.
    EXPECT_EQ((record.GetModelListFromArray<std::string, std::string>("words", upper)),
              (std::vector<std::string>{"a!", "b!"}));
}

TEST_F(BaseModelTest, ModelOfAnAbsentKeyGetsNull) {
    const std::function<int(const JsonObjectRef&)> number = [](const JsonObjectRef& o) {
        // GetModel calls the converter even when there is no object to pass, so a converter has to
        // cope with null. The key "five", which holds a number, is treated like an absent one.
        return o ? BaseModel(o).GetInt("n") : -1;
    };
    EXPECT_EQ(record.GetModel<int>("inner", number), 7);
    EXPECT_EQ(record.GetModel<int>("absent", number), -1);
    EXPECT_EQ(record.GetModel<int>("five", number), -1);
}

TEST(BaseModelViews, RecordsOverOneMapSeeEachOthersWrites) {
    const JsonObjectRef catalogue = Document(R"({"items": [{"id": "a"}]})");
    // Both models get a reference to the array's own element, which is why their writes also show
    // in the catalogue's text below.
    const JsonObjectRef element = *BaseModel(catalogue).Get<JsonArray>("items")->at(0).If<JsonObjectRef>();
    BaseModel first(element);
    BaseModel second(element);
    first.Set("id", "b");
    second.Set("extra", 2);
    EXPECT_EQ(second.GetString("id"), "b");
    EXPECT_EQ(first.GetInt("extra"), 2);
    EXPECT_EQ(WriteJson(catalogue), R"({"items":[{"id":"b","extra":2}]})");
}

TEST(BaseModelViews, SetWithoutADocumentDoesNothing) {
    BaseModel empty;
    // Without a map there is nowhere to write, and Set does not make one.
    empty.Set("a", 1);
    EXPECT_EQ(empty.GetRaw(), nullptr);
    EXPECT_EQ(empty.GetInt("a"), 0);
}

TEST(BaseModelViews, UpdateDocSwitchesTheView) {
    BaseModel record(Document(R"({"a": 1})"));
    record.UpdateDoc(Document(R"({"a": 2})"));
    EXPECT_EQ(record.GetInt("a"), 2);
}

}  // namespace
}  // namespace meadow
