/*
 * Pure arithmetic that turns measured frame times into a game step and a sleep length.
 */
#include "platform/backend/sdl/frame_pacing.h"

#include <algorithm>

namespace meadow {

double StepSeconds(double elapsed, double slept, const FramePacing& pacing) {
    slept = std::clamp(slept, 0.0, elapsed);
    // Elapsed 3, slept 2.5 and maxStep 0.1 give 0.1 + 2.5 = 2.6.
    return std::min(elapsed - slept, pacing.maxStep) + slept;
}

double SleepSeconds(double secondsUntilWake, double frameSeconds, const FramePacing& pacing) {
    const double untilNextFrame = std::max(0.0, pacing.minFrame - frameSeconds);
    return std::clamp(secondsUntilWake, untilNextFrame, std::max(untilNextFrame, pacing.heartbeat));
}

}  // namespace meadow
