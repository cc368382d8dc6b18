/*
 * Connects coroutines to the scheduler: each wait records in the sequence's RoutineState what it
 * waits for, and the scheduler's Tick later compares that with its clock. Awaiting a child hands
 * its frame to the scheduler, and the child's final suspend resumes the parent. Handles hold the
 * state weakly, so calls on one whose state is gone do nothing.
 */
#include <exception>

#include "platform/core/routine_scheduler.h"
#include "platform/io/log.h"

namespace meadow {

Routine::~Routine() {
    // Non-null only if the frame was never released, as with a sequence that was created but not
    // started.
    if (m_handle) m_handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception to sort it by type. It stops here, so the coroutine still
        // reaches its final suspend and a waiting parent goes on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        log::Error(std::string("timed sequence ended by an exception: ") + e.what());
    } catch (...) {
        log::Error("timed sequence ended by an unknown exception");
    }
}

// The finished frame stays until the scheduler sweeps it at the end of the frame, so the parent
// may run on from here; nothing of this frame is touched after it.
void Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    RoutineState* state = finished.promise().state;
    if (!state) return;
    state->mode = RoutineState::Mode::Done;
    auto parent = state->parent.lock();
    if (!parent || parent->Finished() || parent->mode != RoutineState::Mode::Child) return;
    parent->mode = RoutineState::Mode::Running;
    parent->handle.resume();
}

void Routine::await_suspend(Handle parent) {
    RoutineState& parentState = *parent.promise().state;
    // StartChild puts the parent in Child mode before the child runs, so a child that ends without
    // waiting can resume it from inside this call. The parent may then destroy this Routine, so
    // nothing may follow resume().
    parentState.scheduler->StartChild(Release(), parentState).resume();
}

void Wait::await_suspend(Routine::Handle h) const {
    RoutineState& state = *h.promise().state;
    state.mode = RoutineState::Mode::Timed;
    state.wakeTime = state.scheduler->clock().scaledTime + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    RoutineState& state = *h.promise().state;
    state.mode = RoutineState::Mode::Realtime;
    state.wakeTime = state.scheduler->clock().realTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState& state = *h.promise().state;
    state.mode = RoutineState::Mode::NextFrame;
    // At frame 7 this gives 8, so a Tick still under way in frame 7 does not resume it again.
    state.wakeFrame = state.scheduler->clock().frame + 1;
}

bool RoutineHandle::Running() const {
    auto state = m_state.lock();
    return state && !state->Finished();
}

void RoutineHandle::Stop() const {
    // Only a mark: a sequence that stops itself runs on to its next suspension, and Sweep frees
    // the frame.
    if (auto state = m_state.lock()) state->stopped = true;
}

void RoutineHandle::Pause() const {
    if (auto state = m_state.lock()) state->scheduler->Pause(*state);
}

void RoutineHandle::Resume() const {
    if (auto state = m_state.lock()) state->scheduler->Unpause(*state);
}

bool RoutineHandle::Paused() const {
    auto state = m_state.lock();
    return state && state->paused;
}

bool ThisRoutine::await_suspend(Routine::Handle h) {
    state = h.promise().state->self;
    return false;  // goes straight on
}

RoutineHandle ThisRoutine::await_resume() const noexcept { return RoutineHandle(state); }

}  // namespace meadow
