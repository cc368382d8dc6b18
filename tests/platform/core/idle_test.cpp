/*
 * Checks how long the world says it may sleep between frames. SecondsUntilWake gives infinity when
 * nothing is due, 0 when the next frame must run at once, and otherwise the real seconds to the
 * soonest wait, delayed call or wake request. The tests bring a world to rest, add one reason to
 * wake, and read the answer before or after a further step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/world.h"

namespace meadow {
namespace {

// One frame at 60 Hz; a step of this length takes as much off each running wait.
constexpr double kStep = 1.0 / 60;

// Does nothing itself; it is there to own routines and delayed calls.
class Host : public Component {};

// A system whose answer to Animating is set by the test, to stand for motion under way.
struct Spinner : WorldSystem {
    bool spinning = false;
    bool Animating(const World&) const override { return spinning; }
};

class IdleTest : public ::testing::Test {
protected:
    // A component that has yet to start asks for a frame at once, so one step lets the host start
    // and the world come to rest.
    void SetUp() override { world.Step(kStep); }
    World world;
    // Its initialiser uses `world`, so it must stay declared after it.
    Host* host = world.CreateObject("host").AddComponent<Host>();
};

TEST_F(IdleTest, NothingScheduledSleepsUntilInput) {
    world.Step(kStep);
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

TEST_F(IdleTest, WakesForTheSoonestWaitOrDelayedCallInRealSeconds) {
    auto waitTwo = []() -> Routine { co_await Wait(2); };
    host->StartRoutine(waitTwo());
    host->Invoke("later", 1.5f, [] {});
    world.Step(kStep);
    // The call at 1.5 s comes before the wait of 2 s, and the step has used 1/60 s of it, leaving
    // about 1.483.
    EXPECT_NEAR(world.SecondsUntilWake(), 1.5 - kStep, 1e-6);

    // At half speed game time takes twice as long in real time.
    world.time().SetTimeScale(0.5f);
    EXPECT_NEAR(world.SecondsUntilWake(), 2 * (1.5 - kStep), 1e-6);

    // Paused game time: scaled waits never end by themselves, a realtime one still does.
    world.time().SetTimeScale(0);
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
    auto realtime = []() -> Routine { co_await WaitRealtime(0.25f); };
    host->StartRoutine(realtime());
    // No step has run since the routine started, so the full 0.25 s is left, even with game time
    // stopped.
    EXPECT_NEAR(world.SecondsUntilWake(), 0.25, 1e-6);
}

TEST_F(IdleTest, CancelledCallsAndDestroyedOwnersDoNotWake) {
    host->Invoke("never", 1, [] {});
    host->CancelInvoke("never");
    auto waitOne = []() -> Routine { co_await Wait(1); };
    Host* doomed = world.CreateObject("doomed").AddComponent<Host>();
    doomed->StartRoutine(waitOne());
    world.Destroy(&doomed->gameObject());
    // Destroying takes effect at the end of a frame; this step carries it out, and the doomed
    // host's wait goes with it.
    world.Step(kStep);
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

TEST_F(IdleTest, RunsTheNextFrameAtOnceWhenSomethingIsInFlight) {
    struct Case {
        const char* what;
        std::function<void(World&, Host&)> arrange;
    };
    const Case cases[] = {
        {"a sequence waiting for the next frame",
         [](World&, Host& h) {
             auto oneFrame = []() -> Routine { co_await NextFrame(); };
             h.StartRoutine(oneFrame());
         }},
        {"a release queued behind a press of the same frame",
         [](World& w, Host&) {
             w.input().PushPointerDown({10, 10});
             w.input().PushPointerUp({10, 10});
             // Takes in the press alone; the release stays queued for the frame after.
             w.Step(kStep);
         }},
        {"an animating system", [](World& w, Host&) { w.System<Spinner>().spinning = true; }},
        {"a component that moved something in Update", [](World& w, Host&) { w.RequestNextFrame(); }},
        {"a component made this frame that has yet to start",
         [](World& w, Host&) { w.CreateObject("fresh").AddComponent<Host>(); }},
    };
    for (const Case& c : cases) {
        // A world for each case, so that what one arranges cannot keep the next awake.
        World fresh;
        Host* h = fresh.CreateObject("host").AddComponent<Host>();
        fresh.Step(kStep);
        // Shows the world was asleep beforehand, so the 0 below comes from what the case arranged.
        ASSERT_TRUE(std::isinf(fresh.SecondsUntilWake())) << c.what;
        c.arrange(fresh, *h);
        EXPECT_EQ(fresh.SecondsUntilWake(), 0) << c.what;
    }
}

TEST_F(IdleTest, AWakeRequestLastsOneFrameAndTheEarliestWins) {
    world.RequestWakeAfter(0.7);
    world.RequestWakeAfter(0.4);
    world.RequestWakeAfter(0.9);
    // The smallest request counts, whatever the order: 0.4 was neither the first nor the last.
    EXPECT_NEAR(world.SecondsUntilWake(), 0.4, 1e-9);
    world.Step(kStep);
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

}  // namespace
}  // namespace meadow

namespace meadow {
namespace {

TEST(IdleWhileTouched, AFingerHeldStillKeepsFramesComingUntilItLifts) {
    World world;
    world.Step(1.0 / 60);
    world.input().PushPointerDown({100, 100});
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);  // no new events: the finger rests on the screen
    EXPECT_EQ(world.SecondsUntilWake(), 0);
    world.input().PushPointerUp({100, 100});
    world.Step(1.0 / 60);
    EXPECT_EQ(world.SecondsUntilWake(), 0);  // the frame after the release still reacts to it
    world.Step(1.0 / 60);
    EXPECT_TRUE(std::isinf(world.SecondsUntilWake()));
}

}  // namespace
}  // namespace meadow
