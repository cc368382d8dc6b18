// The read, write and spell catalogues hold what the screens expect of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "tests/content/content_files.h"

namespace meadow {
namespace {

using content_test::CatalogueRecords;
using nlohmann::json;

// The format must take exactly one int; Numbered("RID_%02d", 7) gives "RID_07". Text beyond 31
// characters would be cut off.
std::string Numbered(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Refuses empty text as well as capitals, digits, spaces and accented letters.
bool LowerAToZ(const std::string& text) {
    return !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

// Each key of a record with the JSON type its property reads.
struct Field {
    const char* key;
    json::value_t type;
};

// Checks only the listed keys, so further members in a record go unnoticed. The ASSERT returns
// from this helper alone: the remaining fields are skipped, but the calling test carries on.
void ExpectFields(const json& record, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        ASSERT_TRUE(record.contains(field.key)) << field.key << " missing in " << record.dump();
        json::value_t type = record.at(field.key).type();
        // The JSON parser stores a whole number without a minus sign as unsigned, so 5 arrives as
        // number_unsigned and only -5 as number_integer. Both count as whole, while 5.0 is a float
        // and fails.
        if (field.type == json::value_t::number_integer && type == json::value_t::number_unsigned) continue;
        EXPECT_EQ(type, field.type) << field.key << " in " << record.dump();
    }
}

constexpr json::value_t kText = json::value_t::string;
constexpr json::value_t kWhole = json::value_t::number_integer;
constexpr json::value_t kFlag = json::value_t::boolean;
constexpr json::value_t kList = json::value_t::array;

TEST(ReadAlphabets, TwentySixLettersInOrderWithTheirPictureWords) {
    json letters = CatalogueRecords("ReadAlphabets");
    // Fatal, because the loop indexes 26 elements.
    ASSERT_EQ(letters.size(), 26u);
    for (int n = 1; n <= 26; ++n) {
        // Letters are numbered from 1 but the array from 0. For n = 3 this is element 2, with
        // upper 'C' and lower 'c'.
        const json& letter = letters[static_cast<size_t>(n - 1)];
        SCOPED_TRACE(letter.dump());
        ExpectFields(letter, {{"id", kText}, {"sq", kWhole}, {"nm", kText}, {"ds", kText}, {"clipName", kText},
                              {"arrayWord", kList}});
        char upper = static_cast<char>('A' + n - 1), lower = static_cast<char>('a' + n - 1);
        EXPECT_EQ(letter["id"], Numbered("RID_%02d", n));  // the screen rebuilds this id from the letter number
        EXPECT_EQ(letter["sq"], n);
        EXPECT_EQ(letter["nm"], std::string(1, upper));
        EXPECT_EQ(letter["clipName"], std::string(1, lower));
        const json& words = letter["arrayWord"];
        EXPECT_GE(words.size(), 2u);
        EXPECT_LE(words.size(), 4u);
        for (size_t k = 0; k < words.size(); ++k) {
            const json& word = words[k];
            ExpectFields(word, {{"id", kText}, {"name", kText}, {"clipName", kText}, {"imageUrl", kText},
                                {"clipUrl", kText}});
            // The word's own number starts at 1 and has no leading zero: the first word of the
            // third letter is "RW_03_1".
            EXPECT_EQ(word["id"], Numbered("RW_%02d_", n) + std::to_string(k + 1));
            std::string name = word["name"];
            EXPECT_TRUE(LowerAToZ(name)) << name;  // every character becomes a sounding tile
            // A word of its letter: it begins with it, or for x, which few words begin with, holds it.
            if (lower == 'x') {
                EXPECT_NE(name.find('x'), std::string::npos) << name;
            } else {
                // For an empty name name[0] is the terminating null character, so the comparison
                // fails without reading out of bounds.
                EXPECT_EQ(name[0], lower) << name;
            }
            EXPECT_EQ(word["clipName"], name);
        }
    }
}

// Ids count from 0 here but sq counts from 1. C has n = 2, so its id is "WID_02" and its sq is 3,
// whereas the read catalogue calls the same letter "RID_03". The two numberings must not be mixed
// up.
TEST(WriteAlphabets, TwentySixLettersNumberedFromZero) {
    json letters = CatalogueRecords("WriteAlphabets");
    ASSERT_EQ(letters.size(), 26u);
    for (int n = 0; n < 26; ++n) {
        const json& letter = letters[static_cast<size_t>(n)];
        SCOPED_TRACE(letter.dump());
        ExpectFields(letter, {{"id", kText}, {"sq", kWhole}, {"nm", kText}, {"ds", kText}, {"clipName", kText}});
        // The letter number after "WID_" picks the outline and checkpoint group of that letter.
        EXPECT_EQ(letter["id"], Numbered("WID_%02d", n));
        EXPECT_EQ(letter["sq"], n + 1);
        EXPECT_EQ(letter["nm"], std::string(1, static_cast<char>('A' + n)));
        EXPECT_EQ(letter["clipName"], std::string(1, static_cast<char>('a' + n)));
    }
}

// Beyond the number of words, this ties the fields of a record together: the word clip repeats the
// word, and the character clip is its first letter, so "cat" needs "cat" and "c".
TEST(SpellAlphabets, ShortPictureWordsEnoughForEveryGame) {
    json words = CatalogueRecords("SpellAlphabets");
    EXPECT_GE(words.size(), 30u);  // the spell set needs 5, the picture cards 6 different ones
    std::set<std::string> ids, names;
    for (const json& word : words) {
        SCOPED_TRACE(word.dump());
        ExpectFields(word, {{"id", kText}, {"charClipName", kText}, {"wordName", kText}, {"wordClipName", kText},
                            {"wordImageUrl", kText}, {"wordClipUrl", kText}, {"isLoadByUrl", kFlag}});
        std::string name = word["wordName"];
        EXPECT_TRUE(LowerAToZ(name)) << name;
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 5u);
        EXPECT_EQ(word["wordClipName"], name);
        EXPECT_EQ(word["charClipName"], name.substr(0, 1));
        EXPECT_TRUE(ids.insert(word["id"]).second);
        // Different ids are not enough, because two records with the same word would put equal
        // pictures into one game.
        EXPECT_TRUE(names.insert(name).second) << "the same word twice";
    }
}

// The sequence numbers only have to differ; gaps and records out of order pass. The number of
// categories is left open here.
TEST(Categories, SmallValidCatalogue) {
    json categories = CatalogueRecords("Categories");
    std::set<std::string> ids;
    std::set<long long> sequence;
    for (const json& category : categories) {
        SCOPED_TRACE(category.dump());
        ExpectFields(category, {{"id", kText}, {"sq", kWhole}, {"nm", kText}, {"ds", kText}, {"qt", kText},
                                {"url", kText}, {"tn", kText}, {"type", kText}, {"cost", kWhole}});
        EXPECT_TRUE(ids.insert(category["id"]).second);
        EXPECT_TRUE(sequence.insert(category["sq"].get<long long>()).second);
    }
}

}  // namespace
}  // namespace meadow
