/*
 * Tests the decks, slot arrangements and items of the card game, first with the shipped catalogues
 * and then with small documents written in the tests. A level of a deck gives cards, a card gives
 * item ids, and the ids lead to records in the item catalogue, while the slots of the same level
 * say where the pictures go. Level lists and the ids of a card are built at the first request and
 * then kept, so the tests also check what a later change to the JSON still reaches. Slot vectors
 * are parsed from text at each place that reads them, and bad text is an error there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "data/catalogue/content_error.h"
#include "data/content/cards_manager.h"
#include "data/content/items_manager.h"
#include "data/content/transforms_manager.h"
#include "tests/data/content/catalogue_fixture.h"

namespace meadow {

// Lives in the namespace of Vec3 because GoogleTest finds PrintTo by argument-dependent lookup.
// Inside the testing namespace it would not be found.
void PrintTo(const Vec3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

namespace testing {
namespace {

using Ids = std::vector<std::string>;

class CardCatalogues : public CatalogueTest {};

// --- the real decks through the classes

struct Level {
    const char* name;
    friend void PrintTo(const Level& c, std::ostream* out) { *out << c.name; }
    // Pointers to member functions let one test body serve all three levels. Each entry has to
    // pair the cards and the slots of the same level, since the test compares their numbers.
    const Dificulty::CardList& (Dificulty::*cards)();
    const DificultyTransform::SlotList& (DificultyTransform::*slots)();
};

const Level kLevels[] = {
    {"Easy", &Dificulty::EasyItems, &DificultyTransform::EasyItemTrans},
    {"Medium", &Dificulty::MediumItems, &DificultyTransform::MediumItemTrans},
    {"Hard", &Dificulty::HardItems, &DificultyTransform::HardItemTrans},
};

class RealLevel : public CatalogueTest, public ::testing::WithParamInterface<Level> {};

TEST_P(RealLevel, EveryCardItemIsAKnownPictureAndFitsTheSlots) {
    const auto decks = CardsManager::AllItems();
    const auto arrangements = TransformsManager::AllItems();
    ASSERT_TRUE(decks && !decks->empty());
    ASSERT_TRUE(arrangements && !arrangements->empty());
    // The lists belong to the records, so `decks` and `arrangements` must stay alive while these
    // references are used. Only the first deck and the first arrangement are examined.
    const auto& cards = ((*decks->front()).*GetParam().cards)();
    const auto& slots = ((*arrangements->front()).*GetParam().slots)();
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards) {
        const auto objects = card->Objects();
        ASSERT_TRUE(objects) << *card->Id();
        // Each picture of a card takes a slot of its own, so a card may have fewer items than the
        // level has slots but not more.
        EXPECT_LE(objects->size(), slots.size()) << *card->Id();
        for (const auto& id : *objects) {
            const auto item = ItemsManager::GetItemById(id);
            ASSERT_TRUE(item) << id << " on " << *card->Id();
            EXPECT_TRUE(item->ImageName() && !item->ImageName()->empty()) << id;
        }
    }
    // Looks at all slots of the level, including those that no card fills.
    for (const auto& slot : slots) EXPECT_EQ(slot->Position().z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, RealLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// --- records over small documents

TEST_F(CardCatalogues, LevelListsAreBuiltOnceEmptyWhenAbsentAndViewTheirElements) {
    // The number 3 is no record and is skipped, which leaves two cards out of three elements.
    // "Medium" is absent and "Hard" is an empty array, and both read as an empty list.
    Dificulty deck(Util::DeSerializeJSON(R"({"Easy": [{"id": "E1"}, 3, {"id": "E2"}], "Hard": []})"));
    EXPECT_EQ(IdsOf(deck.EasyItems()), (Ids{"E1", "E2"}));
    // Comparing addresses shows that the second call returns the stored list and does not build an
    // equal one.
    EXPECT_EQ(&deck.EasyItems(), &deck.EasyItems());
    EXPECT_TRUE(deck.MediumItems().empty());
    EXPECT_TRUE(deck.HardItems().empty());

    deck.EasyItems()[0]->Set("id", "changed");
    // Reads the element again from the deck's own JSON. The new id is found there, so a card works
    // on the document itself and not on a copy.
    EXPECT_EQ(BaseModel(*deck.Get<JsonArray>("Easy")->at(0).If<JsonObjectRef>()).GetString("id"), "changed");

    // The slot has only a position, which is no problem here: rotation and scale are parsed when
    // they are asked for, and this test does not ask.
    DificultyTransform arrangement(Util::DeSerializeJSON(R"({"Medium": [{"ps": "1,2,0"}]})"));
    EXPECT_TRUE(arrangement.EasyItemTrans().empty());
    ASSERT_EQ(arrangement.MediumItemTrans().size(), 1u);
    EXPECT_EQ(arrangement.MediumItemTrans()[0]->Position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(&arrangement.MediumItemTrans(), &arrangement.MediumItemTrans());
}

struct ObjectsCase {
    const char* name;
    friend void PrintTo(const ObjectsCase& c, std::ostream* out) { *out << c.name; }
    const char* csv;
    Ids expected;
};

class CardObjects : public ::testing::TestWithParam<ObjectsCase> {};

// Pieces are the stretches between commas, so there is one more piece than there are commas:
// "a,b,,c" has three commas and gives four pieces with an empty third, and a lone comma gives two
// empty ones. ObjectsCSV() returns the text unchanged.
TEST_P(CardObjects, SplitAtEveryCommaUntrimmedWithEmptyPieces) {
    Card card(NewJsonObject());
    card.Set("arrayObject", GetParam().csv);
    EXPECT_EQ(card.ObjectsCSV(), GetParam().csv);
    EXPECT_EQ(card.Objects(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, CardObjects,
                         ::testing::Values(ObjectsCase{"EmptyPieceKept", "a,b,,c", {"a", "b", "", "c"}},
                                           ObjectsCase{"OneId", "dog", {"dog"}},
                                           ObjectsCase{"BlanksKept", " a, b", {" a", " b"}},
                                           ObjectsCase{"OnlyAComma", ",", {"", ""}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// An absent key and an empty text both give nullopt, and that answer is not kept, so a list set
// later is still picked up. Once "cat,dog" has been split the result stays: after the change to
// "fox" the text is new but the ids are the old ones.
TEST_F(CardCatalogues, CardObjectsAreKeptOnceBuiltAndRetriedWhileThereAreNone) {
    Card card(NewJsonObject());
    EXPECT_EQ(card.Objects(), std::nullopt);
    card.Set("arrayObject", "");
    EXPECT_EQ(card.Objects(), std::nullopt);
    card.Set("arrayObject", "cat,dog");
    EXPECT_EQ(card.Objects(), (Ids{"cat", "dog"}));
    card.Set("arrayObject", "fox");
    EXPECT_EQ(card.Objects(), (Ids{"cat", "dog"})) << "built once per record";
    EXPECT_EQ(card.ObjectsCSV(), "fox");
}

// --- slot vectors

struct VectorCase {
    const char* name;
    friend void PrintTo(const VectorCase& c, std::ostream* out) { *out << c.name; }
    const char* text;
    Vec3 expected;
};

class SlotVector : public ::testing::TestWithParam<VectorCase> {};

TEST_P(SlotVector, ReadsTheFirstThreeNumbers) {
    PCTransform slot(NewJsonObject());
    // All three keys get the same text, so the three getters are held to the same parsing rules.
    for (const char* key : {"ps", "rt", "sc"}) slot.Set(key, GetParam().text);
    EXPECT_EQ(slot.Position(), GetParam().expected);
    EXPECT_EQ(slot.Rotation(), GetParam().expected);
    EXPECT_EQ(slot.Scale(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, SlotVector,
                         ::testing::Values(VectorCase{"Position", "10,-20,0", {10, -20, 0}},
                                           VectorCase{"Scale", "1.5,1.5,1", {1.5f, 1.5f, 1}},
                                           VectorCase{"ExtraPiecesIgnored", "1,2,3,4", {1, 2, 3}},
                                           VectorCase{"Blanks", " 1 , 2 ,3", {1, 2, 3}},
                                           VectorCase{"Exponent", "1e2,-0.5,.25", {100, -0.5f, 0.25f}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct BadVectorCase {
    const char* name;
    friend void PrintTo(const BadVectorCase& c, std::ostream* out) { *out << c.name; }
    // nullopt means the key is not set at all, which is a different case from a key with an empty
    // text.
    std::optional<std::string> text;
};

class BadSlotVector : public ::testing::TestWithParam<BadVectorCase> {};

TEST_P(BadSlotVector, IsAContentErrorAtTheRead) {
    PCTransform slot(NewJsonObject());
    // Setting bad text raises nothing. The error belongs to the getter, so code that reads a slot
    // has to be ready for it.
    if (GetParam().text) slot.Set("ps", *GetParam().text);
    EXPECT_THROW(slot.Position(), ContentError);
}

// A fourth piece after a comma is ignored, but text stuck to a number, as in "3px", is an error.
// Hex and "nan" are spellings that the C function strtod would accept, so they pin down a stricter
// parser. 1e40 is a proper number but lies beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Texts, BadSlotVector,
                         ::testing::Values(BadVectorCase{"Absent", std::nullopt}, BadVectorCase{"Empty", ""},
                                           BadVectorCase{"TwoNumbers", "1,2"}, BadVectorCase{"EmptyPiece", "1,,3"},
                                           BadVectorCase{"Word", "1,x,3"}, BadVectorCase{"TrailingText", "1,2,3px"},
                                           BadVectorCase{"TwoPoints", "1.5.2,0,0"},
                                           BadVectorCase{"Semicolons", "1;2;3"}, BadVectorCase{"Hex", "0x10,0,0"},
                                           BadVectorCase{"NotANumber", "nan,0,0"},
                                           BadVectorCase{"BeyondFloat", "1e40,0,0"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A locale whose decimal point is a comma, as in many of the places the game is played.
struct CommaDecimalPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    // The full stop becomes the separator between thousands, so a parser that followed this locale
    // would not take the one in "0.816" for a decimal point.
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(SlotVectorLocale, FullStopIsTheDecimalPointWhateverTheGlobalLocale) {
    // The locale takes ownership of the facet and deletes it with the last locale that uses it, so
    // the bare `new` needs no delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    PCTransform slot(NewJsonObject());
    slot.Set("sc", "0.816,1.5,1");
    Vec3 scale;
    // EXPECT_NO_THROW also catches the exception. If it escaped, the next line would be skipped
    // and later tests would run with the comma locale.
    EXPECT_NO_THROW(scale = slot.Scale());
    std::locale::global(previous);
    EXPECT_EQ(scale, (Vec3{0.816f, 1.5f, 1}));
}

// --- catalogues

TEST_F(CardCatalogues, ItemsAreFoundByExactId) {
    const auto dog = ItemsManager::GetItemById("dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->ImageName(), "dog");
    EXPECT_EQ(dog->ClipName(), "dog");
    // Upper and lower case count as different, and an id without a match gives null and no error.
    EXPECT_EQ(ItemsManager::GetItemById("Dog"), nullptr);
    EXPECT_EQ(ItemsManager::GetItemById(""), nullptr);
}

TEST_F(CardCatalogues, ASecondRecordIsLoadedAfterTheFirst) {
    OverrideCatalogue("Cards", R"({"Cards": [{"Easy": [{"id": "first"}]}, {"Easy": [{"id": "second"}]}]})");
    // Each slot has all three vectors, because a file in the data folder is checked when it is
    // loaded. A slot without its scale would get the file moved aside, and the built-in
    // arrangement would be read instead.
    OverrideCatalogue("Transforms", R"({"Transforms": [{"Easy": [{"ps": "1,0,0", "rt": "0,0,0", "sc": "1,1,1"}]},)"
                                     R"({"Easy": [{"ps": "2,0,0", "rt": "0,0,0", "sc": "1,1,1"}]}]})");
    const auto decks = CardsManager::AllItems();
    ASSERT_TRUE(decks);
    ASSERT_EQ(decks->size(), 2u);
    EXPECT_EQ(IdsOf(decks->at(0)->EasyItems()), (Ids{"first"}));
    const auto arrangements = TransformsManager::AllItems();
    ASSERT_TRUE(arrangements);
    ASSERT_EQ(arrangements->size(), 2u);
    EXPECT_EQ(arrangements->at(0)->EasyItemTrans().at(0)->Position().x, 1.0f);
}

TEST_F(CardCatalogues, ItemsKeepTheArrayOrder) {
    // The order zebra, ant shows that items are not sorted. Only the second zebra has a picture
    // name, so the lookup below, which finds none, must have returned the first.
    OverrideCatalogue("Items", R"({"Items": [{"id": "zebra"}, {"id": "ant"}, {"id": "zebra", "imageName": "late"}]})");
    EXPECT_EQ(IdsOf(ItemsManager::AllItems()), (Ids{"zebra", "ant", "zebra"}));
    EXPECT_EQ(ItemsManager::GetItemById("zebra")->ImageName(), std::nullopt) << "the first of equal ids";
}

}  // namespace
}  // namespace testing
}  // namespace meadow
