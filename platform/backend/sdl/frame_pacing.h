#pragma once
// The timing rules of the windowed main loop, apart from SDL so they can be checked alone.

namespace meadow {

struct FramePacing {
    double maxStep = 0.1;         // a longer stall (a slow load, a debugger) is not game time
    double minFrame = 1.0 / 60;   // frames closer than this wait, in case vsync does not hold them
    double heartbeat = 5;         // the longest sleep: a safety net, as events and posted work wake the loop
};

// Seconds of game time for a frame: the stall part clamped, the time spent asleep because nothing
// was due counted in full (it is why a wait ends on time).
double StepSeconds(double elapsed, double slept, const FramePacing& pacing);

// How long to sleep (waking early for any event) after a frame that took `frameSeconds`, when the
// world next has something to do in `secondsUntilWake` (infinity: nothing).
double SleepSeconds(double secondsUntilWake, double frameSeconds, const FramePacing& pacing);

}  // namespace meadow
