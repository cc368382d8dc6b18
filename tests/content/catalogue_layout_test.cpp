// The seven catalogues in the layout the loader reads: one object whose member named like the resource is the
// array of records, and ids that are safe as storage keys and list separators.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/content/content_files.h"

namespace meadow {
namespace {

using content_test::CatalogueRecords;
using content_test::ReadCatalogue;

const char* const kCatalogues[] = {"ReadAlphabets", "WriteAlphabets", "SpellAlphabets", "Categories",
                                   "Cards",         "Transforms",     "Items"};

class CatalogueLayout : public testing::TestWithParam<const char*> {};

TEST_P(CatalogueLayout, IsAnObjectWhoseRootKeyHoldsRecordObjects) {
    nlohmann::json document = ReadCatalogue(GetParam());
    ASSERT_TRUE(document.is_object());
    ASSERT_TRUE(document.contains(GetParam()));
    const nlohmann::json& records = document.at(GetParam());
    ASSERT_TRUE(records.is_array());
    ASSERT_FALSE(records.empty());
    for (const auto& record : records) EXPECT_TRUE(record.is_object()) << record.dump();
}

INSTANTIATE_TEST_SUITE_P(AllSeven, CatalogueLayout, testing::ValuesIn(kCatalogues));

// Every id of a catalogue, with where it was found, including the item ids listed on cards.
void CollectIds(const nlohmann::json& node, const std::string& where,
                const std::function<void(const std::string&, const std::string&)>& found) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "id" && value.is_string()) found(value.get<std::string>(), where);
            CollectIds(value, where + "/" + key, found);
        }
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) CollectIds(node[i], where + "/" + std::to_string(i), found);
    }
}

TEST(CatalogueIds, HoldNeitherColonNorComma) {
    for (const char* name : kCatalogues) {
        CollectIds(ReadCatalogue(name), name, [](const std::string& id, const std::string& where) {
            EXPECT_FALSE(id.empty()) << where;
            EXPECT_EQ(id.find_first_of(":,"), std::string::npos) << id << " at " << where;
        });
    }
}

TEST(CatalogueIds, VisibilityKeysAreUniqueAcrossCatalogues) {
    // Letters, words and spell words keep their visibility flag under their bare id in one store.
    std::map<std::string, std::string> seen;
    for (const char* name : {"ReadAlphabets", "WriteAlphabets", "SpellAlphabets"}) {
        CollectIds(CatalogueRecords(name), name, [&](const std::string& id, const std::string& where) {
            auto [it, fresh] = seen.emplace(id, where);
            EXPECT_TRUE(fresh) << id << " at " << where << " and at " << it->second;
        });
    }
    // 26 read letters with at least two words each, 26 write letters, at least 30 spell words.
    EXPECT_GE(seen.size(), 26u + 2 * 26u + 26u + 30u);
}

}  // namespace
}  // namespace meadow
