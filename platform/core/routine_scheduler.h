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
    bool hasParent = false;
    bool stopped = false;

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

    Clock m_clock;
    std::vector<std::shared_ptr<RoutineState>> m_states;
};

}  // namespace meadow
