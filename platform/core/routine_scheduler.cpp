/*
 * Owns the frames of started sequences and decides when each one runs. Start and StartChild
 * register a state, Tick resumes those whose wait is over, and Sweep destroys the finished ones.
 * Stopping only sets a flag, so frames stay valid while Tick walks the list. Parents are linked
 * weakly, and a pause on one holds everything below it.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <limits>

namespace meadow {
namespace {
// Frame times are sums of float steps; a wait that ends "at" a frame must not slip to the next.
constexpr double kRoutineTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : m_states)
        if (state->handle) state->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, std::weak_ptr<char> ownerLife, bool hasOwner) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    if (!state->handle) return {};
    state->scheduler = this;
    state->owner = owner;
    state->ownerLife = std::move(ownerLife);
    state->hasOwner = hasOwner;
    // The link must be in place before the first Resume, because the waits reach their state
    // through the promise.
    state->handle.promise().state = state.get();
    state->self = state;
    m_states.push_back(state);
    RoutineHandle handle(state);
    Resume(*state);
    return handle;
}

coro::coroutine_handle<> RoutineScheduler::StartChild(Routine::Handle child, RoutineState& parent) {
    auto state = std::make_shared<RoutineState>();
    state->handle = child;
    state->scheduler = this;
    // Taking the parent's owner lets StopAllOf reach children as well.
    state->owner = parent.owner;
    state->ownerLife = parent.ownerLife;
    state->hasOwner = parent.hasOwner;
    for (auto& s : m_states)
        if (s.get() == &parent) state->parent = s;
    state->hasParent = true;
    state->self = state;
    child.promise().state = state.get();
    parent.mode = RoutineState::Mode::Child;
    m_states.push_back(std::move(state));
    return child;
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (auto& state : m_states)
        if (state->owner == owner) state->stopped = true;
}

bool RoutineScheduler::Within(const RoutineState& state, const RoutineState& ancestor) {
    if (&state == &ancestor) return true;
    for (auto parent = state.parent.lock(); parent; parent = parent->parent.lock())
        if (parent.get() == &ancestor) return true;
    return false;
}

// A waiting parent is in Child mode while the actual wait sits in a descendant, so a pause has to
// be looked for all the way up.
bool RoutineScheduler::Held(const RoutineState& state) {
    if (state.paused) return true;
    for (auto parent = state.parent.lock(); parent; parent = parent->parent.lock())
        if (parent->paused) return true;
    return false;
}

void RoutineScheduler::Pause(RoutineState& state) {
    if (state.paused || state.Finished()) return;
    state.paused = true;
    // Both clocks are noted, since the sequences below this one may wait on either.
    state.pausedAtScaled = m_clock.scaledTime;
    state.pausedAtReal = m_clock.realTime;
}

void RoutineScheduler::Unpause(RoutineState& paused) {
    if (!paused.paused) return;
    paused.paused = false;
    // Wake times move by the length of the pause. A wait due at 12, paused at 10 and resumed at
    // 15, moves by 5 to 17 and still has 2 seconds left.
    const double scaled = m_clock.scaledTime - paused.pausedAtScaled;
    const double real = m_clock.realTime - paused.pausedAtReal;
    for (auto& state : m_states) {
        if (state->Finished() || !Within(*state, paused)) continue;
        switch (state->mode) {
            case RoutineState::Mode::Timed: state->wakeTime += scaled; break;
            case RoutineState::Mode::Realtime: state->wakeTime += real; break;
            // A wake frame that passed during the pause becomes the next frame: 8 turns into 21
            // when resumed in frame 20. One still ahead is kept.
            case RoutineState::Mode::NextFrame: state->wakeFrame = std::max(state->wakeFrame, m_clock.frame + 1); break;
            default: break;
        }
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    // Set before resuming, because the sequence's next wait writes its own mode during resume();
    // setting it afterwards would erase that wait.
    state.mode = RoutineState::Mode::Running;
    state.handle.resume();
}

void RoutineScheduler::Tick(const Clock& clock) {
    m_clock = clock;
    // Sequences started during this walk are appended past count. They have already run to their
    // first wait and are first checked on the next Tick.
    const std::size_t count = m_states.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copy: resuming may start sequences and grow the vector.
        std::shared_ptr<RoutineState> state = m_states[i];
        if (state->Finished() || Held(*state)) continue;
        if (state->hasParent) {
            auto parent = state->parent.lock();
            // With no parent left to return to, the child is marked for Sweep instead of being
            // resumed.
            if (!parent || parent->Finished()) {
                state->stopped = true;
                continue;
            }
        }
        bool due = false;
        switch (state->mode) {
            // A wait due at 0.5 ends on a frame whose summed time is 0.4999995, as the epsilon
            // lifts it to 0.5000005.
            case RoutineState::Mode::Timed: due = clock.scaledTime + kRoutineTimeEpsilon >= state->wakeTime; break;
            case RoutineState::Mode::Realtime: due = clock.realTime + kRoutineTimeEpsilon >= state->wakeTime; break;
            case RoutineState::Mode::NextFrame: due = clock.frame >= state->wakeFrame; break;
            // A sequence in Child mode is not due here; the end of its child resumes it.
            default: break;
        }
        if (due) Resume(*state);
    }
}

// Gives real seconds until the earliest wait ends, or infinity when none is counting.
double RoutineScheduler::SecondsUntilDue(float timeScale) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& state : m_states) {
        if (state->Finished() || Held(*state)) continue;
        switch (state->mode) {
            case RoutineState::Mode::NextFrame: return 0;
            case RoutineState::Mode::Timed:
                // Scaled time left is converted to real time: 2 seconds at scale 0.5 take 4. At
                // scale 0 the wait cannot end, so it is left out.
                if (timeScale > 0) soonest = std::min(soonest, (state->wakeTime - m_clock.scaledTime) / timeScale);
                break;
            case RoutineState::Mode::Realtime: soonest = std::min(soonest, state->wakeTime - m_clock.realTime); break;
            default: break;
        }
    }
    // Overdue waits would come out negative and count as due now.
    return std::max(0.0, soonest);
}

void RoutineScheduler::Sweep() {
    // A child whose parent ended goes with it.
    for (auto& state : m_states) {
        if (!state->hasParent) continue;
        auto parent = state->parent.lock();
        // A child is appended after its parent, so one forward pass marks a whole chain: the
        // stopped child is already finished when its own child is looked at.
        if (!parent || parent->Finished()) state->stopped = true;
    }
    // The partition must be stable to keep parents ahead of their children for the next pass.
    auto finished = std::stable_partition(m_states.begin(), m_states.end(),
                                          [](const auto& s) { return !s->Finished(); });
    // Finished states leave m_states before their frames are destroyed, because destroying a frame
    // runs the destructors of its locals, and these may call back into the scheduler.
    std::vector<std::shared_ptr<RoutineState>> done(std::make_move_iterator(finished),
                                                     std::make_move_iterator(m_states.end()));
    m_states.erase(finished, m_states.end());
    for (auto& state : done) {
        state->handle.promise().state = nullptr;
        state->handle.destroy();
        // Cleared so that the frame cannot be destroyed a second time through this state.
        state->handle = nullptr;
        state->mode = RoutineState::Mode::Done;
    }
}

}  // namespace meadow
