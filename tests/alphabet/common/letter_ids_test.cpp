// Letter ids and strip button names, as the letter screens build them and read them back.

#include <gtest/gtest.h>

#include <string>

#include "alphabet/common/letter_ids.h"

namespace meadow::testing {
namespace {

// Checks that letter ids and strip button names survive being built and read back, and that text
// of another shape is refused with -1. Each test runs a small table of values through both
// directions, so a change to one side of the format alone fails here.
TEST(LetterIds, HaveTheLetterNumberInAtLeastTwoDigitsAndGiveItBack) {
    struct Case {
        std::string_view prefix;
        int number;
        const char* id;
    };
    // 9 and 10 sit on either side of the padding: one digit gains a zero, two stay as they are.
    // Both prefixes must be read back by the same function.
    for (const Case& c : {Case{kReadLetterIdPrefix, 1, "RID_01"}, Case{kReadLetterIdPrefix, 9, "RID_09"},
                          Case{kReadLetterIdPrefix, 10, "RID_10"}, Case{kReadLetterIdPrefix, 26, "RID_26"},
                          Case{kWriteLetterIdPrefix, 0, "WID_00"}, Case{kWriteLetterIdPrefix, 25, "WID_25"}}) {
        EXPECT_EQ(LetterId(c.prefix, c.number), c.id);
        EXPECT_EQ(LetterNumberOfId(c.id), c.number) << c.id;
    }
    // Covers a missing separator, a missing number, and a letter before or after the digit;
    // "RID_7x" must not be read as 7.
    for (const char* broken : {"RID", "RID_", "RID_x7", "RID_7x"}) EXPECT_EQ(LetterNumberOfId(broken), -1) << broken;
}

TEST(StripButtonNames, JoinTheLetterNumberAndThePositionAndSplitBackIntoThem) {
    for (const StripPlace place : {StripPlace{0, 0}, StripPlace{7, 3}, StripPlace{26, 25}}) {
        const std::string name = StripButtonName(place);
        const StripPlace back = ParseStripButtonName(name);
        EXPECT_EQ(back.letterNumber, place.letterNumber) << name;
        EXPECT_EQ(back.position, place.position) << name;
    }
    // The round trip above would pass with any separator, so this pins the exact text, letter
    // number first.
    EXPECT_EQ(StripButtonName({7, 3}), "7_3");
    // A name that is not a strip button's must give -1 in both fields, as 0 is a valid value for
    // each.
    const StripPlace notAButton = ParseStripButtonName("Label");
    EXPECT_EQ(notAButton.letterNumber, -1);
    EXPECT_EQ(notAButton.position, -1);
}

}  // namespace
}  // namespace meadow::testing
