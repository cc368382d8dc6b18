/*
 * Checks the queue that carries work from any thread to the one that drains it. Covered are the
 * order of the tasks, work posted during a drain, and the hook that wakes a sleeping loop.
 */
#include "platform/services/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace meadow {
namespace {

TEST(MainThreadQueueTest, RunsWorkFromManyThreadsOnTheDrainingThreadInPostingOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 8;
    constexpr int kTasksEach = 500;
    // One list per posting thread. Only tasks write to them, and all tasks run on the draining
    // thread, so no lock is needed.
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainThread = std::this_thread::get_id();
    bool allOnMainThread = true;

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kTasksEach; ++i) {
                queue.Post([&, t, i] {
                    allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                });
            }
        });
    }
    // Drains while the posters are still posting, until all 8 * 500 = 4000 tasks have run; a lost
    // task would keep the loop going for ever.
    std::size_t ran = 0;
    while (ran < kThreads * kTasksEach) ran += queue.Drain();
    for (auto& poster : posters) poster.join();

    EXPECT_EQ(ran, std::size_t{kThreads * kTasksEach});
    EXPECT_TRUE(allOnMainThread);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t{kTasksEach});
        // Order is promised within each posting thread; how the threads interleave is left open.
        for (int i = 0; i < kTasksEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    MainThreadQueue queue;
    int runs = 0;
    std::function<void()> repost = [&] {
        ++runs;
        // If Drain also ran work posted meanwhile, this task would keep it from ever returning.
        queue.Post(repost);
    };
    queue.Post(repost);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, TheWakeHookRunsOncePerPostWithTheWorkAlreadyQueued) {
    MainThreadQueue queue;
    std::size_t drainedByHook = 0;
    int wakes = 0;
    queue.SetWakeHook([&] {
        ++wakes;
        drainedByHook += queue.Drain();  // the loop it wakes finds the task there
    });
    int ran = 0;
    queue.Post([&] { ++ran; });
    // The join makes sure the second post is over before the counts are read.
    std::thread([&] { queue.Post([&] { ++ran; }); }).join();
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(drainedByHook, 2u);
    EXPECT_EQ(ran, 2);

    // An empty hook removes the old one, so the next task waits for an ordinary drain.
    queue.SetWakeHook({});
    queue.Post([] {});
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(queue.Drain(), 1u);
}

}  // namespace
}  // namespace meadow
