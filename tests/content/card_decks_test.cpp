// The card-spotting decks: every two cards of a level share exactly one picture, and the slots of a level place
// a card's pictures inside the round card without overlapping.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "tests/content/content_files.h"

namespace meadow {
namespace {

using content_test::CatalogueRecords;
using content_test::ReadCatalogue;
using nlohmann::json;

// These names serve twice: as test parameters, and as the member names looked up in both the Cards
// and the Transforms record.
const char* const kLevels[] = {"Easy", "Medium", "Hard"};
// Slot positions are measured from the centre of the card, so this is the furthest that any part
// of a picture may reach.
constexpr float kCardRadius = 225;  // the card face is 450 by 450

// Cuts at commas and keeps empty pieces, so a stray comma shows up as a wrong count or an unknown
// id instead of vanishing. Empty text gives no pieces.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ',');) pieces.push_back(piece);
    // getline yields nothing after a final comma. "a,b," gives "a" and "b" in the loop, and this
    // line adds the empty third piece.
    if (!text.empty() && text.back() == ',') pieces.emplace_back();
    return pieces;
}

// "x,y,z" with a full stop as decimal point, exactly three numbers.
std::array<float, 3> Vector(const json& text) {
    std::vector<std::string> pieces = Split(text.get<std::string>());
    EXPECT_EQ(pieces.size(), 3u) << text;
    std::array<float, 3> v{};
    // Bounded by both sizes: extra pieces are ignored and missing ones stay 0, while the count
    // check above has already recorded the failure.
    for (size_t i = 0; i < 3 && i < pieces.size(); ++i) {
        char* end = nullptr;
        v[i] = std::strtof(pieces[i].c_str(), &end);
        // The whole piece must be a number. If end is still at the start nothing was read, and if
        // it stops before the terminator, as at the x of "1.5x", something was left over.
        EXPECT_TRUE(end != pieces[i].c_str() && *end == '\0') << text;
    }
    return v;
}

// The records of one level of the first record of "Cards" or "Transforms", the one the match reads.
json LevelRecords(const char* resourceName, const std::string& level) {
    // A missing level makes at() throw, which fails the test that asked for it.
    return CatalogueRecords(resourceName).at(0).at(level);
}

std::vector<std::set<std::string>> LevelCards(const std::string& level) {
    std::vector<std::set<std::string>> cards;
    for (const json& card : LevelRecords("Cards", level)) {
        std::vector<std::string> ids = Split(card.at("arrayObject").get<std::string>());
        // A set drops repeats, so a smaller size than the list's means an item is on the card
        // twice. It also makes the overlap count below see each item once.
        std::set<std::string> unique(ids.begin(), ids.end());
        EXPECT_EQ(unique.size(), ids.size()) << "an item twice on " << card.dump();
        cards.push_back(unique);
    }
    return cards;
}

class Deck : public testing::TestWithParam<const char*> {};

// Compares each pair once, since j starts after i and a card never meets itself.
TEST_P(Deck, EveryTwoCardsShareExactlyOneItem) {
    std::vector<std::set<std::string>> cards = LevelCards(GetParam());
    EXPECT_GE(cards.size(), 25u);
    EXPECT_LE(cards.size(), 31u);
    for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = i + 1; j < cards.size(); ++j) {
            int shared = 0;
            // count() on a set is 0 or 1, so the sum is the size of the overlap: {a,b,c} and
            // {c,d,e} give 1.
            for (const std::string& id : cards[i]) shared += static_cast<int>(cards[j].count(id));
            EXPECT_EQ(shared, 1) << "cards " << i << " and " << j;
        }
    }
}

TEST_P(Deck, CardsHaveOneSizeAndFitTheSlotsWithKnownItems) {
    std::vector<std::set<std::string>> cards = LevelCards(GetParam());
    size_t slots = LevelRecords("Transforms", GetParam()).size();
    std::set<std::string> items;
    for (const json& item : CatalogueRecords("Items")) items.insert(item.at("id").get<std::string>());
    // With no cards the loop below would check nothing and pass.
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards) {
        EXPECT_EQ(card.size(), cards.front().size());
        // Each picture needs a slot of its own; spare slots are allowed.
        EXPECT_LE(card.size(), slots);
        for (const std::string& id : card) EXPECT_EQ(items.count(id), 1u) << "no item " << id;
    }
}

TEST_P(Deck, CardIdsAreUnique) {
    std::set<std::string> ids;
    for (const json& card : LevelRecords("Cards", GetParam())) {
        EXPECT_TRUE(ids.insert(card.at("id").get<std::string>()).second) << card.dump();
        EXPECT_TRUE(card.at("nm").is_string());
    }
}

TEST_P(Deck, SlotsKeepPicturesInsideTheCardAndApart) {
    // A picture turned to any angle stays inside the circle round its square.
    float picture = ReadCatalogue("Transforms").at("itemPictureSize").get<float>();
    struct Slot {
        float x, y, reach;
    };
    std::vector<Slot> slots;
    for (const json& transform : LevelRecords("Transforms", GetParam())) {
        SCOPED_TRACE(transform.dump());
        auto position = Vector(transform.at("ps"));
        auto rotation = Vector(transform.at("rt"));
        auto scale = Vector(transform.at("sc"));
        EXPECT_EQ(position[2], 0);
        EXPECT_EQ(rotation[0], 0);  // pictures turn in the card's plane only
        EXPECT_EQ(rotation[1], 0);
        // A negative scale would make the reach negative, and both distance checks below would
        // then pass for the wrong reason.
        EXPECT_GT(scale[0], 0);
        EXPECT_EQ(scale[0], scale[1]);  // pictures keep their shape
        EXPECT_EQ(scale[2], 1);
        // Half the diagonal of the scaled square. A picture of 100 at scale 0.5 reaches 50 * 1.414
        // * 0.5, about 35.4; centred 150 from the middle it ends at 185.4, inside the radius of
        // 225.
        float reach = picture / 2 * std::sqrt(2.0f) * scale[0];
        EXPECT_LE(std::hypot(position[0], position[1]) + reach, kCardRadius);
        slots.push_back({position[0], position[1], reach});
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        for (size_t j = i + 1; j < slots.size(); ++j) {
            // Circles may touch but not overlap: two slots with a reach of 35.4 need centres at
            // least 70.8 apart. This holds for any rotation, so it is stricter than comparing the
            // turned squares.
            EXPECT_GE(std::hypot(slots[i].x - slots[j].x, slots[i].y - slots[j].y), slots[i].reach + slots[j].reach)
                << "slots " << i << " and " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Deck, testing::ValuesIn(kLevels));

// Measures only the first card of each level; that the others have the same size is checked by the
// Deck tests.
TEST(Decks, LevelsGetHarderWithMoreItemsACard) {
    size_t easy = LevelCards("Easy").front().size(), medium = LevelCards("Medium").front().size(),
           hard = LevelCards("Hard").front().size();
    EXPECT_LT(easy, medium);
    EXPECT_LT(medium, hard);
}

// Looks from the items to the cards, over all levels together, so one appearance in any level is
// enough. The opposite direction, that every id on a card is a known item, is checked per level in
// the Deck tests.
TEST(Items, AreUniqueAndEachOnSomeCard) {
    std::set<std::string> onCards;
    for (const char* level : kLevels) {
        for (const auto& card : LevelCards(level)) onCards.insert(card.begin(), card.end());
    }
    std::set<std::string> ids;
    for (const json& item : CatalogueRecords("Items")) {
        std::string id = item.at("id");
        EXPECT_TRUE(ids.insert(id).second) << "item " << id << " twice";
        EXPECT_TRUE(item.at("imageName").is_string());
        EXPECT_TRUE(item.at("clipName").is_string());
        EXPECT_EQ(onCards.count(id), 1u) << "item " << id << " is on no card";
    }
}

TEST(Items, ShowDifferentPictures) {
    // Two items with one icon would look like a match that does not count.
    json pictures = content_test::ReadContent("pictures.json").at("pictures");
    std::map<std::string, std::string> itemOfIcon;
    for (const json& item : CatalogueRecords("Items")) {
        // An imageName without an entry in pictures falls back to the default, so two such items
        // count as sharing an icon and fail.
        std::string id = item.at("id"), icon = pictures.value(item.at("imageName").get<std::string>(), "");
        // emplace leaves an existing entry alone, so on a clash it->second still names the earlier
        // item.
        auto [it, fresh] = itemOfIcon.emplace(icon, id);
        EXPECT_TRUE(fresh) << id << " and " << it->second << " both show " << icon;
    }
}

}  // namespace
}  // namespace meadow
