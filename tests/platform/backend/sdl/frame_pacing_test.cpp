#include <gtest/gtest.h>

#include <limits>

#include "platform/backend/sdl/frame_pacing.h"

namespace meadow {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(FramePacing, ClampsStallsButCountsSleepInFull) {
    const FramePacing pacing;
    struct Case {
        double elapsed, slept, step;
    };
    const Case cases[] = {
        {0.016, 0, 0.016},     // an ordinary frame
        {0.5, 0, 0.1},         // a stall
        {0.52, 0.5, 0.52},     // asleep until a timer was due
        {2.0, 0.3, 0.4},       // slept 0.3, then stalled: the stall is clamped
        {0.01, 0.02, 0.01},    // a clock that says more sleep than time: no more than elapsed
    };
    for (const Case& c : cases)
        EXPECT_NEAR(StepSeconds(c.elapsed, c.slept, pacing), c.step, 1e-12) << c.elapsed << " " << c.slept;
}

TEST(FramePacing, SleepsUntilTheWorldIsDueButNotPastTheHeartbeatOrUnderAFrame) {
    const FramePacing pacing;
    struct Case {
        double wake, frame, sleep;
    };
    const Case cases[] = {
        {0, 0.004, 1.0 / 60 - 0.004},  // animating: hold the frame rate
        {0, 0.03, 0},                  // a slow frame: go straight on
        {0.2, 0.004, 0.2},             // a timer due
        {kNever, 0.004, 5},            // nothing due: the heartbeat
        {7.0, 0.004, 5},
    };
    for (const Case& c : cases) EXPECT_NEAR(SleepSeconds(c.wake, c.frame, pacing), c.sleep, 1e-12) << c.wake;
}

}  // namespace
}  // namespace meadow
