// The seeded monkey on every scene of both suites, as their scene tables list them (so a screen
// added later is covered the day it is): taps, drags and long presses at random points, with nothing
// escaping and the world's counts and the heap staying flat.
//
// 60 game seconds a scene by default. MEADOW_MONKEY_TOTAL_SECONDS spreads that much game time over
// the scenes instead (`./meadow monkey HOURS`), and MEADOW_MONKEY_SEED picks another seed.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/suites.h"
#include "frame/scene_table.h"
#include "platform/io/log.h"
#include "platform/testing/monkey.h"

#if defined(__SANITIZE_ADDRESS__)
#define MEADOW_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEADOW_MONKEY_ASAN 1
#endif
#endif
#ifdef MEADOW_MONKEY_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace meadow::testing {
namespace {

struct MonkeyScene {
    Suite suite;
    std::string name;
};

std::vector<MonkeyScene> EveryScene() {
    std::vector<MonkeyScene> scenes;
    for (const Suite suite : {Suite::Letters, Suite::Memory})
        for (const std::string& name : SceneNames(suite)) scenes.push_back({suite, name});
    return scenes;
}

std::size_t HeapInUse() {
#ifdef MEADOW_MONKEY_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtod(text, nullptr) : fallback;
}

class Monkey : public ::testing::TestWithParam<MonkeyScene> {};

TEST_P(Monkey, TapsAndDragsEverywhereWithNothingEscapingAndNothingPilingUp) {
    const double total = EnvNumber("MEADOW_MONKEY_TOTAL_SECONDS", 0);
    MonkeyOptions options;
    options.registerScenes = GetParam().suite == Suite::Letters ? RegisterLettersSuite : RegisterMemorySuite;
    options.scene = GetParam().name;
    options.seed = static_cast<std::uint32_t>(EnvNumber("MEADOW_MONKEY_SEED", 1));
    options.seconds = total > 0 ? total / static_cast<double>(EveryScene().size()) : 60;
    options.checkEvery = std::max(30.0, options.seconds / 20);
    options.heapBytes = HeapInUse;
    // A monkey's taps make a log's worth of lines (refusals, missing pictures of placeholders).
    log::SetSink([](log::Level, std::string_view) {});
    const MonkeyReport report = RunMonkey(options);
    log::SetSink(nullptr);

    ASSERT_EQ(report.error, "") << "escaped from " << report.scene;
    EXPECT_EQ(GrowthProblem(report), "") << report.scene;
    EXPECT_GT(report.taps, 0);
    std::string counts;
    for (const MonkeyCount& c : report.counts)
        counts += " [" + std::to_string(static_cast<int>(c.time)) + " s: " + std::to_string(c.objects) + " objects, " +
                  std::to_string(c.routines) + " sequences, " + std::to_string(c.heapBytes / 1024) + " KiB]";
    RecordProperty("counts", counts);
    std::printf("monkey %s: %.0f game s, %d taps, %d drags, %d long presses, %d returns;%s\n", report.scene.c_str(),
                options.seconds, report.taps, report.drags, report.longPresses, report.returns, counts.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, ::testing::ValuesIn(EveryScene()),
                         [](const auto& scene) {
                             return std::string(scene.param.suite == Suite::Letters ? "Letters_" : "Memory_") +
                                    scene.param.name;
                         });

}  // namespace
}  // namespace meadow::testing
