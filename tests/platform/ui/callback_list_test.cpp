/*
 * Changes a CallbackList from inside its own callbacks while Invoke is running, and checks which
 * callbacks still run and what the list holds afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/callback_list.h"

namespace meadow {
namespace {

TEST(CallbackList, RemovedDuringARunAreSkippedAndAddedWaitForTheNext) {
    CallbackList<int> list;
    std::vector<std::string> calls;
    int third = 0;
    // Captures third by reference, because the id is only known once the last Add returns.
    list.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        list.Remove(third);
        list.Add([&](int w) { calls.push_back("new" + std::to_string(w)); });
    });
    list.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    third = list.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    // The third callback is gone and the added one already counts, though it has not run yet.
    EXPECT_EQ(list.size(), 3u);
    calls.clear();
    list.Invoke(2);
    // This run adds another callback, which again waits, so "new2" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "new2"}));
}

TEST(CallbackList, ClearDuringARunStopsTheRest) {
    CallbackList<> list;
    int ran = 0;
    list.Add([&] {
        ++ran;
        list.Clear();
    });
    list.Add([&] { ++ran; });
    list.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(list.empty());
    // Removing an id the list no longer holds reports false.
    EXPECT_FALSE(list.Remove(1));
}

}  // namespace
}  // namespace meadow
