#pragma once
// A seeded monkey: taps, drags and long presses at random points of one screen, headless, for a
// stretch of game time, coming back to the screen whenever a tap leaves it. Every so often it loads
// the screen afresh, lets it settle and counts what the world holds (objects, components, timed
// sequences, and the heap when the caller can measure it), so a screen that piles things up shows
// as a count that grows from one check to the next.
//
//   MonkeyReport report = RunMonkey({.registerScenes = RegisterLettersSuite, .scene = "ReadScene", .seconds = 60});
//   EXPECT_EQ(report.error, "");
//   EXPECT_EQ(GrowthProblem(report), "");

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace meadow::testing {

struct MonkeyOptions {
    std::function<void(World&)> registerScenes;
    std::string scene;
    std::uint32_t seed = 1;
    double seconds = 60;      // of game time, in all
    double checkEvery = 30;   // game seconds between counts
    double step = 1.0 / 60;
    std::function<std::size_t()> heapBytes;  // what the process holds on its heap; none: not counted
};

struct MonkeyCount {
    double time = 0;  // game seconds since the monkey began
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t routines = 0;
    std::size_t heapBytes = 0;
};

struct MonkeyReport {
    std::string scene;
    std::vector<MonkeyCount> counts;  // the first right after the screen first settled
    int taps = 0;
    int drags = 0;
    int longPresses = 0;
    int returns = 0;    // times a tap had left the screen and the monkey loaded it again
    std::string error;  // what escaped from the game, if anything did
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

// Empty when the counts stay flat: from the second count on (the first load fills caches), the last
// holds no more objects, components or sequences than the most of the earlier ones (plus a little for
// what a random moment leaves, such as a tween still running), and, where the heap is counted, at
// most `heapSlackBytes` more heap than the earlier ones. Else what grew, and by how much.
std::string GrowthProblem(const MonkeyReport& report, std::size_t heapSlackBytes = 1 << 20);

}  // namespace meadow::testing
