#include "frame/constants.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/core/random.h"

namespace meadow {
namespace {

struct BackgroundCase {
    const char* letter;
    const char* sprite;
};

class LetterBackground : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(LetterBackground, SixBackgroundsInTurnFromA) {
    EXPECT_EQ(Constants::GetButtonBgFromLetter(GetParam().letter), GetParam().sprite);
}

INSTANTIATE_TEST_SUITE_P(Letters, LetterBackground,
                         ::testing::Values(BackgroundCase{"a", "Letter_Button_Bg_1"},
                                           BackgroundCase{"b", "Letter_Button_Bg_2"},
                                           BackgroundCase{"f", "Letter_Button_Bg_6"},
                                           BackgroundCase{"g", "Letter_Button_Bg_1"},
                                           BackgroundCase{"l", "Letter_Button_Bg_6"},
                                           BackgroundCase{"m", "Letter_Button_Bg_1"},
                                           BackgroundCase{"y", "Letter_Button_Bg_1"},
                                           BackgroundCase{"z", "Letter_Button_Bg_2"}));

TEST(RandomLetterBackground, FavoursTheFirstTwoAsTheAlphabetDoes) {
    Random::SeedShared(11);
    std::map<std::string, int> counts;
    const int draws = 26000;
    for (int i = 0; i < draws; ++i) ++counts[Constants::GetButtonBgByRandom()];
    ASSERT_EQ(counts.size(), 6u);
    // Backgrounds 1 and 2 have five letters each, the others four.
    EXPECT_NEAR(counts["Letter_Button_Bg_1"], draws * 5 / 26, 250);
    EXPECT_NEAR(counts["Letter_Button_Bg_2"], draws * 5 / 26, 250);
    for (const char* four : {"Letter_Button_Bg_3", "Letter_Button_Bg_4", "Letter_Button_Bg_5", "Letter_Button_Bg_6"})
        EXPECT_NEAR(counts[four], draws * 4 / 26, 250) << four;
}

}  // namespace
}  // namespace meadow
