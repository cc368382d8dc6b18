/*
 * Checks coroutine sequences and delayed calls against the frame they run in. A routine runs
 * inside StartRoutine up to its first wait and is then resumed by world steps of 1/60 s, so a wait
 * in seconds can be counted in frames. The routines push frame numbers into `marks`, and the tests
 * compare these with numbers worked out by hand. The rest is about what stops them: time scale
 * zero, a pause, a stop, a cancel, or the end of the owning object.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/core/world.h"

namespace meadow {
namespace {

class RoutineHost : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
    World world;
    RoutineHost* host = world.CreateObject("host").AddComponent<RoutineHost>();
    // Frame numbers in the order they were reached; some routines add 100, 200 or 1000 to show who
    // wrote the mark.
    std::vector<std::uint64_t> marks;
};

// The references are kept across the waits, so the world and the list must outlive the routine.
Routine Steps(World& world, std::vector<std::uint64_t>& marks) {
    marks.push_back(world.time().frameCount());
    co_await Wait(0.1f);
    marks.push_back(world.time().frameCount());
    co_await NextFrame();
    marks.push_back(world.time().frameCount());
    co_await Wait(0.5f);
    marks.push_back(world.time().frameCount());
}

TEST_F(RoutineTest, RunsAtOnceThenResumesOnTheFrameItsWaitEnds) {
    Frames(1);
    host->StartRoutine(Steps(world, marks));
    // The first mark is there before another step: the routine has already run as far as its first
    // wait.
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{1}));
    Frames(40);
    // 0.1 s is 6 frames at 60 Hz, the next frame is one more, 0.5 s is 30 frames.
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{1, 7, 8, 38}));
}

TEST_F(RoutineTest, StandsStillAtTimeScaleZeroAndRealtimeWaitGoesOn) {
    auto scaled = [](std::vector<std::uint64_t>& m, World& w) -> Routine {
        co_await Wait(0.1f);
        m.push_back(w.time().frameCount());
    };
    auto real = [](std::vector<std::uint64_t>& m, World& w) -> Routine {
        co_await WaitRealtime(0.1f);
        m.push_back(1000 + w.time().frameCount());
    };
    world.time().SetTimeScale(0);
    host->StartRoutine(scaled(marks, world));
    host->StartRoutine(real(marks, world));
    Frames(60);
    // Frames are still counted at scale zero. The realtime wait ended at frame 6 and the scaled
    // one has not moved.
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{1006}));
    world.time().SetTimeScale(1);
    Frames(6);
    // The scaled wait still had its whole 0.1 s to go, so it ends 6 frames after time restarts, at
    // 66.
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{1006, 66}));
}

// Pauses the game and leaves for the next screen at once, as a pause panel's exit button may.
class LeavesPaused : public Component {
protected:
    void Start() override {
        gameObject().world().time().SetTimeScale(0);
        gameObject().world().LoadScene("Timed");
    }
};

// Moves on after a wait, as a screen's timed load does.
class TimedLoad : public Component {
protected:
    void Start() override {
        // The lambda is a temporary that is gone when this statement ends, while the routine goes
        // on. The world is therefore an argument, which the routine keeps; a capture would be read
        // through the dead lambda.
        StartRoutine([](World& w) -> Routine {
            co_await Wait(0.3f);
            w.LoadScene("Next");
        }(gameObject().world()));
    }
};

TEST_F(RoutineTest, ASceneLoadSetsTheTimeScaleBackSoAPauseLeftOnFreezesNothing) {
    world.RegisterScene("Paused", [](World& w) { w.CreateObject("pause").AddComponent<LeavesPaused>(); });
    world.RegisterScene("Timed", [](World& w) { w.CreateObject("timed").AddComponent<TimedLoad>(); });
    world.RegisterScene("Next", [](World& w) { w.CreateObject("next"); });
    world.LoadSceneNow("Paused");
    // In the first frame the pause is set and the load asked for; in the second the new scene
    // starts its wait.
    Frames(2);
    ASSERT_EQ(world.sceneName(), "Timed");
    EXPECT_EQ(world.time().timeScale(), 1);
    // 0.3 s is 18 frames, well within 30; with the scale still at zero the wait would not end at
    // all.
    Frames(30);
    EXPECT_EQ(world.sceneName(), "Next");
}

TEST_F(RoutineTest, EndsWithItsObjectAndCanBeStoppedByHandle) {
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    int a = 0, b = 0;
    GameObject& other = world.CreateObject("other");
    RoutineHost* otherHost = other.AddComponent<RoutineHost>();
    RoutineHandle ha = host->StartRoutine(forever(a));
    otherHost->StartRoutine(forever(b));
    Frames(3);
    // One tick inside StartRoutine and one in each of the 3 frames.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
    ha.Stop();
    world.Destroy(&other);
    Frames(3);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 5);  // ran in the frame it was destroyed, then never again
    EXPECT_FALSE(ha.Running());
    // Both the stopped routine and the one whose object went are off the world's list, not just
    // idle.
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingAChildRoutineGoesOnWhenTheChildEnds) {
    auto child = [](std::vector<std::uint64_t>& m, World& w) -> Routine {
        co_await Wait(0.05f);
        m.push_back(w.time().frameCount());
    };
    // Captures `child` by reference, and the routine reads it through this lambda after each wait,
    // so both must stay in scope until the routine ends.
    auto parent = [&](std::vector<std::uint64_t>& m, World& w) -> Routine {
        co_await child(m, w);
        m.push_back(100 + w.time().frameCount());
        co_await child(m, w);
        m.push_back(200 + w.time().frameCount());
    };
    host->StartRoutine(parent(marks, world));
    Frames(10);
    // Each child takes 3 frames, and the parent goes on in the very frame its child ends: 3 and
    // 103, then 6 and 206.
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{3, 103, 6, 206}));
}

// A paused sequence stands where it is, the waits of what it awaits included, lets the world
// sleep, and goes on with the time it had left.
TEST_F(RoutineTest, APausedSequenceStandsStillAndGoesOnWithTheTimeItHadLeft) {
    RoutineHandle self;
    auto child = [](std::vector<std::uint64_t>& m, World& w) -> Routine {
        co_await Wait(0.5f);  // 30 frames
        m.push_back(w.time().frameCount());
        co_await NextFrame();
        m.push_back(w.time().frameCount());
    };
    auto parent = [&](std::vector<std::uint64_t>& m, World& w) -> Routine {
        // Gives the routine a handle to itself without waiting for a frame, so `self` is set by
        // the time StartRoutine returns.
        self = co_await ThisRoutine();
        co_await child(m, w);
        co_await Wait(0.1f);  // 6 frames
        m.push_back(w.time().frameCount());
    };
    const RoutineHandle started = host->StartRoutine(parent(marks, world));
    EXPECT_TRUE(self.Running());
    Frames(10);
    self.Pause();
    EXPECT_TRUE(started.Paused());
    // A paused wait asks for no wake, so with nothing else due the world may sleep for good.
    EXPECT_EQ(world.SecondsUntilWake(), std::numeric_limits<double>::infinity());
    Frames(100);
    EXPECT_TRUE(marks.empty());
    self.Resume();
    EXPECT_FALSE(started.Paused());
    Frames(40);
    // 20 of the child's 30 frames were left at frame 10: they end at 110 + 20, then one frame,
    // then the parent's 6.
    EXPECT_EQ(marks, (std::vector<std::uint64_t>{130, 131, 137}));
}

TEST_F(RoutineTest, NamedDelayedCallsRunOnceAtTheirTimeAndCancelByName) {
    int visible = 0, other = 0;
    host->Invoke("VisiableButton", 2, [&] { ++visible; });
    host->Invoke("Other", 1, [&] { ++other; });
    EXPECT_TRUE(host->IsInvoking("VisiableButton"));
    Frames(60);
    EXPECT_EQ(other, 1);
    // Cancelled halfway, at frame 60 of 120; the 120 frames that follow go past the time it would
    // have run.
    host->CancelInvoke("VisiableButton");
    Frames(120);
    EXPECT_EQ(visible, 0);
    EXPECT_FALSE(host->IsInvoking("VisiableButton"));
    host->Invoke("VisiableButton", 2, [&] { ++visible; });
    // The name can be used again after a cancel, and the full 2 s count afresh: nothing after 119
    // frames, the call on the 120th.
    Frames(119);
    EXPECT_EQ(visible, 0);
    Frames(1);
    EXPECT_EQ(visible, 1);
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirComponent) {
    int calls = 0;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<RoutineHost>()->InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++calls; });
    // Every 0.1 s is every 6 frames, so the calls fall in frames 6 and 12. The third would be due
    // at 18, but the object is gone by the end of frame 14.
    Frames(13);
    EXPECT_EQ(calls, 2);
    world.Destroy(&o);
    Frames(30);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace meadow
