#pragma once
// Timed sequences: C++20 coroutines owned by the world's scheduler.
//
//   Routine Blink(Sprite* s) { co_await Wait(0.5f); s->SetAlpha(0); co_await NextFrame(); ... }
//   StartRoutine(Blink(sprite));
//
// Starting one runs it at once up to its first wait. A wait on scaled time ends on the first
// frame at or after its time; time scale 0 holds it. Awaiting another Routine runs it as a child
// and goes on when it ends. A sequence ends with the component that started it.

#include <cstdint>
#include <memory>

#include "platform/core/coroutine.h"

namespace meadow {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        // Resumes the waiting parent itself rather than handing it back: symmetric transfer needs
        // tail calls, which WebAssembly in the browsers the game targets does not have.
        void await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    // The scheduler takes the frame over.
    Handle Release() {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }

    // co_await child: runs the child under the same owner; the parent goes on when it ends.
    bool await_ready() const noexcept { return !m_handle; }
    // Starts the child at once (it resumes this parent when it ends; see FinalAwaiter).
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// Wait this many seconds of scaled game time.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Wait this many seconds of real time, whatever the time scale.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Lets the starter stop a sequence or ask whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}
    bool Running() const;
    void Stop() const;
    explicit operator bool() const { return Running(); }
    // Holds the sequence where it stands, with what it awaits: its waits stop counting (and the
    // world may sleep) until Resume, after which they go on with the time they had left.
    void Pause() const;
    void Resume() const;
    bool Paused() const;

private:
    std::weak_ptr<RoutineState> m_state;
};

// The running sequence's own handle: `const RoutineHandle self = co_await ThisRoutine();`
struct ThisRoutine {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    RoutineHandle await_resume() const noexcept;
    std::weak_ptr<RoutineState> state;
};

}  // namespace meadow
