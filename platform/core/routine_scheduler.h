#pragma once
// Owns every running timed sequence and resumes each when its wait is over.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/routine.h"

namespace meadow {

class RoutineScheduler;

struct RoutineState {
    enum class Mode { Running, Timed, Realtime, NextFrame, Child, Done };

    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    std::weak_ptr<char> ownerLife;
    bool hasOwner = false;
    const void* owner = nullptr;
    Mode mode = Mode::Running;
    double wakeTime = 0;
    std::uint64_t wakeFrame = 0;
    std::weak_ptr<RoutineState> parent;
    std::weak_ptr<RoutineState> self;
    bool hasParent = false;
    bool stopped = false;
    // Held where it stands, with what it awaits, since these clock times.
    bool paused = false;
    double pausedAtScaled = 0;
    double pausedAtReal = 0;

    bool OwnerGone() const { return hasOwner && ownerLife.expired(); }
    bool Finished() const { return mode == Mode::Done || stopped || OwnerGone(); }
};

class RoutineScheduler {
public:
    struct Clock {
        double scaledTime = 0;
        double realTime = 0;
        std::uint64_t frame = 0;
    };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // `ownerLife` empty: the sequence belongs to no one and runs to its end.
    RoutineHandle Start(Routine routine, const void* owner, std::weak_ptr<char> ownerLife, bool hasOwner);
    // Starts `child` for `parent` and returns the frame to run next.
    coro::coroutine_handle<> StartChild(Routine::Handle child, RoutineState& parent);
    void StopAllOf(const void* owner);
    // Holds a sequence and the ones it awaits; Unpause moves their waits on by the time held.
    void Pause(RoutineState& state);
    void Unpause(RoutineState& state);

    // Resumes every sequence whose wait is over (those suspended during this call wait for the next one).
    void Tick(const Clock& clock);
    // Frees the frames of finished, stopped and orphaned sequences.
    void Sweep();

    const Clock& clock() const { return m_clock; }
    void SetClock(const Clock& clock) { m_clock = clock; }
    std::size_t Count() const { return m_states.size(); }
    // Real seconds from the clock's time until the next sequence is due: 0 when one waits for the
    // next frame, infinity when none waits on time (a wait on scaled time at time scale 0 never ends).
    double SecondsUntilDue(float timeScale) const;

private:
    void Resume(RoutineState& state);
    // Paused itself, or awaited by a paused sequence.
    static bool Held(const RoutineState& state);
    static bool Within(const RoutineState& state, const RoutineState& ancestor);

    Clock m_clock;
    std::vector<std::shared_ptr<RoutineState>> m_states;
};

}  // namespace meadow
