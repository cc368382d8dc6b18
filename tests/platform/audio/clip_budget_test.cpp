/*
 * Feeds a clip budget a sequence of uses and checks which clips it gives up and how many bytes it
 * still counts. Used records a clip as the newest with its size, and Over then returns the clips
 * to let go, oldest first, asking the caller's predicate which ones are playing.
 */
#include "platform/audio/clip_budget.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace meadow {
namespace {

struct BudgetCase {
    const char* what;
    std::size_t budget;
    std::vector<std::pair<ClipHandle, std::size_t>> uses;  // in order
    std::set<ClipHandle> playing;
    std::vector<ClipHandle> letGo;
    std::size_t heldAfter;
};

// In the second case the uses add up to 140 bytes; letting clip 1 go leaves 100, which fits, so
// clip 2 stays. A budget may remain exceeded: playing clips and the one used last are kept even
// then.
const BudgetCase kBudgetCases[] = {
    {"all fit", 100, {{1, 40}, {2, 60}}, {}, {}, 100},
    {"the oldest go first, only until the rest fit", 100, {{1, 40}, {2, 30}, {3, 50}, {4, 20}}, {}, {1}, 100},
    {"playing clips are passed over", 100, {{1, 40}, {2, 30}, {3, 50}}, {1}, {2}, 90},
    {"a clip used again is the newest, counted once", 100, {{1, 40}, {2, 30}, {1, 40}, {3, 50}}, {}, {2}, 90},
    {"the clip used last stays though alone it is over", 100, {{1, 30}, {2, 150}}, {}, {1}, 150},
    {"nothing goes when all but the last are playing", 50, {{1, 40}, {2, 30}, {3, 50}}, {1, 2}, {}, 120},
    {"a clip decoded anew at another size counts its new size", 100, {{1, 40}, {2, 30}, {1, 80}}, {}, {2}, 80},
};

class ClipBudgetCases : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(ClipBudgetCases, LetsGoTheLeastRecentlyUsedClipsThatAreNotPlaying) {
    const BudgetCase& c = GetParam();
    ClipBudget budget(c.budget);
    for (const auto& [clip, bytes] : c.uses) budget.Used(clip, bytes);
    const auto letGo = budget.Over([&](ClipHandle clip) { return c.playing.count(clip) > 0; });
    EXPECT_EQ(letGo, c.letGo) << c.what;
    EXPECT_EQ(budget.held(), c.heldAfter) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipBudgetCases, ::testing::ValuesIn(kBudgetCases));

TEST(ClipBudget, AClipLetGoAndDecodedAgainIsCountedAgain) {
    ClipBudget budget(100);
    budget.Used(1, 60);
    budget.Used(2, 60);
    EXPECT_EQ(budget.Over([](ClipHandle) { return false; }), std::vector<ClipHandle>{1});
    // Clip 1 comes back as the newest, so the total is 120 again and clip 2 is now the oldest.
    budget.Used(1, 60);
    EXPECT_EQ(budget.held(), 120u);
    EXPECT_EQ(budget.Over([](ClipHandle) { return false; }), std::vector<ClipHandle>{2});
}

}  // namespace
}  // namespace meadow
