/*
 * Checks the shared helpers: shuffling seeded by the clock, list queries and comparisons, logging,
 * and the reset that ends a tournament. The shuffle tests pin WallClock to chosen milliseconds,
 * which makes a random order repeatable. The reset test fills the settings, runs the reset,
 * restarts and then reads everything again, so it proves what was stored and not merely what was
 * in memory.
 */
#include "data/util/util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "data/storage/local_storage.h"
#include "frame/settings.h"
#include "platform/core/clock.h"
#include "platform/io/log.h"
#include "tests/support/fresh_data_folder.h"

namespace meadow {
namespace {

// Gives the shuffle tests control over the clock and a list of ten distinct numbers to reorder.
class ShuffleTest : public ::testing::Test {
protected:
    // The fixed time is global state, so it is released after each test; otherwise later tests
    // would run with a stopped clock.
    void TearDown() override { WallClock::SetFixed(std::nullopt); }
    static void AtMillisecond(int millisecond) {
        // Only the millisecond is set, since that is the part the shuffle takes its seed from.
        LocalDateTime when;
        when.millisecond = millisecond;
        WallClock::SetFixed(when);
    }
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
};

TEST_F(ShuffleTest, ACopyInAnotherOrderWithTheSameElements) {
    AtMillisecond(417);
    const std::vector<int> original = numbers;
    const std::vector<int> shuffled = Util::Shuffle(numbers);
    EXPECT_EQ(numbers, original);
    // With ten elements a seed could in principle give back the original order; 417 is a fixed
    // seed for which it does not.
    EXPECT_NE(shuffled, original);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
}

TEST_F(ShuffleTest, TheMillisecondOfTheClockDecidesTheOrder) {
    AtMillisecond(5);
    const auto first = Util::Shuffle(numbers);
    // The clock has not moved, so a second call repeats the order exactly: no generator state is
    // carried over between calls.
    EXPECT_EQ(Util::Shuffle(numbers), first);
    std::set<std::vector<int>> orders;
    // Steps of 37 from 0 to 999 try 28 seeds, and more than 20 of them must lead to different
    // orders.
    for (int millisecond = 0; millisecond < 1000; millisecond += 37) {
        AtMillisecond(millisecond);
        orders.insert(Util::Shuffle(numbers));
    }
    EXPECT_GT(orders.size(), 20u);
}

TEST_F(ShuffleTest, EveryPlaceIsReachable) {
    // Over the thousand seeds every element lands in every position.
    std::vector<std::set<int>> seenAt(numbers.size());
    for (int millisecond = 0; millisecond < 1000; ++millisecond) {
        AtMillisecond(millisecond);
        const auto shuffled = Util::Shuffle(numbers);
        // Each position collects the values that were ever seen there. A set ignores repeats, so
        // reaching size 10 means that all ten numbers have stood in that place.
        for (std::size_t i = 0; i < shuffled.size(); ++i) seenAt[i].insert(shuffled[i]);
    }
    for (const auto& seen : seenAt) EXPECT_EQ(seen.size(), numbers.size());
}

TEST_F(ShuffleTest, ShortListsAndArrays) {
    // The empty and the one-element list run with no fixed time, as their result cannot depend on
    // the seed.
    EXPECT_TRUE(Util::Shuffle(std::vector<int>{}).empty());
    EXPECT_EQ(Util::Shuffle(std::vector<std::string>{"only"}), (std::vector<std::string>{"only"}));
    const std::array<int, 4> array{1, 2, 3, 4};
    AtMillisecond(3);
    const auto shuffled = Util::Shuffle(array);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), array.begin()));
    EXPECT_EQ(Util::Shuffle(array), shuffled);
}

struct SortedLetter {
    std::string name;
    int sequence;
};
using SortedLetterRef = std::shared_ptr<SortedLetter>;

// The sequence numbers are deliberately out of order (3, 1, 2), so tests can tell list order from
// sorted order.
std::vector<SortedLetterRef> Letters() {
    return {std::make_shared<SortedLetter>(SortedLetter{"c", 3}), std::make_shared<SortedLetter>(SortedLetter{"a", 1}),
            std::make_shared<SortedLetter>(SortedLetter{"b", 2})};
}

std::string Names(const std::vector<SortedLetterRef>& letters) {
    std::string names;
    for (const auto& letter : letters) names += letter->name;
    return names;
}

TEST(UtilLists, FilterFirstAndCount) {
    const auto letters = Letters();
    const auto late = [](const SortedLetterRef& l) { return l->sequence >= 2; };
    // Filtering keeps the order of the list: c (3) comes before b (2), and a (1) is dropped.
    EXPECT_EQ(Names(Util::FilterList(letters, late)), "cb");
    // The cast gives the null a type, so that the overload taking a pointer is chosen; a null list
    // filters to an empty one.
    EXPECT_TRUE(Util::FilterList(static_cast<const std::vector<SortedLetterRef>*>(nullptr), late).empty());
    EXPECT_EQ(Util::FirstOrDefault(letters, late)->name, "c");
    // No sequence exceeds 9, so the default of the element type comes back, which is a null
    // pointer for a shared_ptr.
    EXPECT_EQ(Util::FirstOrDefault(letters, [](const SortedLetterRef& l) { return l->sequence > 9; }), nullptr);
    EXPECT_EQ(Util::Count(letters, late), 2);
}

TEST(UtilLists, ComparisonsByAField) {
    auto letters = Letters();
    const auto bySequence = [](const SortedLetterRef& l) { return l->sequence; };
    // The element type has to be named, as it cannot be deduced from the lambda that picks the
    // field.
    std::sort(letters.begin(), letters.end(), Util::GetComparisonAscending<SortedLetterRef>(bySequence));
    EXPECT_EQ(Names(letters), "abc");
    std::sort(letters.begin(), letters.end(), Util::GetComparisonDescending<SortedLetterRef>(bySequence));
    EXPECT_EQ(Names(letters), "cba");
}

TEST(UtilLog, OnlyPlainLogReachesTheLog) {
    log::Capture captured;
    Util::Log("shown");
    Util::LogError("hidden error");
    // The overload with a context argument stays silent, unlike the plain one with the text alone.
    Util::Log("hidden with context", nullptr);
    EXPECT_TRUE(captured.Contains("shown"));
    EXPECT_FALSE(captured.Contains("hidden"));
}

using TournamentResetTest = testing::FreshDataFolder;

TEST_F(TournamentResetTest, EndsEveryStoredPartOfATournament) {
    Settings& settings = Settings::get();
    // Every value is set to something other than what is expected after the reset, so a part that
    // the reset forgets shows up below.
    settings.IsTournamentModeOn(true);
    settings.IsTournamentCompleted(true);
    settings.IsTournamentProgresSaved(true);
    settings.IsTournament3PlayerOn(true);
    settings.IsTournament4PlayerOn(true);
    settings.iCurrLevel(2);
    settings.iCurrMatch(1);
    settings.arrTrnPlayers = {"Red", "Blue", "Green"};
    // Assigning the list changes the member only; the update call is what stores it, as with
    // FinalMatchPlayer below.
    settings.UpdateArrTrnPlayers();
    settings.FinalMatchPlayer = {"Red", "Blue"};
    settings.UpdateFinalMatchPlayer();
    settings.iSetPointForKey("Red", 3);
    // Pairs of level and match whose stored information has to disappear, including the entries
    // numbered 100 in the first two levels.
    const std::pair<int, int> nodes[] = {{0, 0}, {0, 1}, {0, 2}, {0, 100}, {1, 0}, {1, 1}, {1, 100}, {2, 0}};
    for (const auto& [level, match] : nodes) settings.SetMatchInfo({"Red-1", "Blue-2"}, level, match);

    log::Capture captured;
    Util::ResetAllParameterForTournament();
    EXPECT_TRUE(captured.Contains("----- ResetAllParameterForTournament------"));

    // Settings are fetched again after the restart, so the checks see what a new run would load
    // and not the reference used above.
    Restart();
    Settings& after = Settings::get();
    EXPECT_FALSE(after.IsTournamentModeOn());
    EXPECT_FALSE(after.IsTournamentCompleted());
    EXPECT_FALSE(after.IsTournamentProgresSaved());
    EXPECT_FALSE(after.IsTournament3PlayerOn());
    EXPECT_FALSE(after.IsTournament4PlayerOn());
    EXPECT_EQ(after.iCurrLevel(), 0);
    EXPECT_EQ(after.iCurrMatch(), 0);
    EXPECT_TRUE(after.arrTrnPlayers.empty());
    EXPECT_TRUE(after.FinalMatchPlayer.empty());
    EXPECT_TRUE(after.dicPlayerpoints.empty());
    // An empty list in memory is not enough: the keys themselves must be gone from storage.
    for (const char* key : {"arrTrnPlayers", "FinalMatchPlayer", "DicPlayerpointsKeys", "DicPlayerpointsValues"})
        EXPECT_FALSE(LocalStorage::Instance().HasKey(key)) << key;
    for (const auto& [level, match] : nodes) EXPECT_TRUE(after.GetMatchInfo(level, match).empty()) << level << "," << match;
}

}  // namespace
}  // namespace meadow
