#pragma once
// The primary pointer (first finger, or the mouse with its left button) and the back key.
// Positions are screen pixels, origin at the lower left. As on a touch screen, the pointer's
// position is the last pressed or dragged point: moving with nothing pressed does not move it.

#include <deque>

#include "platform/core/math.h"

namespace meadow {

class Input {
public:
    // Backends queue what the device reported; the world applies it at the start of a frame.
    void PushPointerDown(Vec2 screen) { m_events.push_back({Event::Down, screen}); }
    void PushPointerMove(Vec2 screen) { m_events.push_back({Event::Move, screen}); }
    void PushPointerUp(Vec2 screen) { m_events.push_back({Event::Up, screen}); }
    void PushBack() { m_events.push_back({Event::Back, {}}); }

    // Applies queued events for this frame. A press and a release never land in the same frame:
    // the later one waits for the next frame, so every press is seen.
    void BeginFrame();

    bool GetPointerDown() const { return m_downThisFrame; }
    bool GetPointerUp() const { return m_upThisFrame; }
    bool GetPointer() const { return m_held; }
    Vec2 pointerPosition() const { return m_position; }
    bool GetBackKeyDown() const { return m_backThisFrame; }
    // Events that wait for a later frame.
    bool HasPendingEvents() const { return !m_events.empty(); }

private:
    struct Event {
        enum Kind { Down, Move, Up, Back } kind;
        Vec2 position;
    };
    std::deque<Event> m_events;
    Vec2 m_position{};
    bool m_held = false;
    bool m_downThisFrame = false;
    bool m_upThisFrame = false;
    bool m_backThisFrame = false;
};

}  // namespace meadow
