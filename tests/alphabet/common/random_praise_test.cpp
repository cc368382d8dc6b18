#include "alphabet/common/random_praise.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace meadow::testing {
namespace {

// Multiples of 3 cheer, other multiples of 5 are great, the rest well done; 0 to 101 are drawn.
TEST(RandomPraise, TheDrawPicksTheClip) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "Sounds/onec/CheerUp"},  {3, "Sounds/onec/CheerUp"},   {15, "Sounds/onec/CheerUp"},
        {99, "Sounds/onec/CheerUp"}, {5, "Sounds/onec/Great"},     {100, "Sounds/onec/Great"},
        {1, "Sounds/onec/well_done"}, {101, "Sounds/onec/well_done"}, {98, "Sounds/onec/well_done"},
    };
    for (const auto& [r, clip] : cases) EXPECT_EQ(PraiseClipFor(r), clip) << r;
}

}  // namespace
}  // namespace meadow::testing
