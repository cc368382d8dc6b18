#pragma once
// Fingers, the mouse and the back key. Positions are screen pixels, origin at the lower left.
//
// Every finger (and the mouse with its left button) is a pointer with a number the backend gives
// it while it is held. The primary pointer is the one that went down while no primary was held:
// the first finger, or the mouse. The primary API (GetPointerDown, pointerPosition, ...) follows
// it alone; pointers() lists every pointer, so taps of several fingers at once all count. As on a
// touch screen, a pointer's position is its last pressed or dragged point: moving with nothing
// pressed does not move it.

#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace meadow {

// One finger or the mouse, as this frame sees it.
struct Pointer {
    int id = 0;
    Vec2 position{};
    bool held = false;  // down now
    bool down = false;  // went down this frame
    bool up = false;    // released this frame
    bool primary = false;
};

class Input {
public:
    // Backends queue what the device reported; the world applies it at the start of a frame.
    // `pointer` tells the fingers apart; a backend with one pointer leaves it at 0.
    void PushPointerDown(Vec2 screen, int pointer = 0) { m_events.push_back({Event::Down, screen, pointer}); }
    void PushPointerMove(Vec2 screen, int pointer = 0) { m_events.push_back({Event::Move, screen, pointer}); }
    void PushPointerUp(Vec2 screen, int pointer = 0) { m_events.push_back({Event::Up, screen, pointer}); }
    void PushBack() { m_events.push_back({Event::Back, {}, 0}); }

    // Applies queued events for this frame, in the order they came. A pointer's press is a frame
    // of its own: its moves and its release (and all events after them) wait for the next frame,
    // so every press is seen where it went down, and every release, however quick the tap.
    // Presses of different fingers do land together.
    void BeginFrame();

    // --- the primary pointer
    bool GetPointerDown() const { return m_downThisFrame; }
    bool GetPointerUp() const { return m_upThisFrame; }
    bool GetPointer() const { return m_held; }
    Vec2 pointerPosition() const { return m_position; }

    // --- every pointer held, or released this frame, in the order they went down
    const std::vector<Pointer>& pointers() const { return m_pointers; }
    // Some pointer is held or was released this frame.
    bool AnyPointer() const { return !m_pointers.empty(); }

    bool GetBackKeyDown() const { return m_backThisFrame; }
    // Events that wait for a later frame.
    bool HasPendingEvents() const { return !m_events.empty(); }

private:
    struct Event {
        enum Kind { Down, Move, Up, Back } kind;
        Vec2 position;
        int pointer;
    };
    Pointer* Find(int id);
    bool LandsThisFrame(const Event& e);
    void Apply(const Event& e);

    std::deque<Event> m_events;
    std::vector<Pointer> m_pointers;
    Vec2 m_position{};
    bool m_held = false;
    bool m_downThisFrame = false;
    bool m_upThisFrame = false;
    bool m_backThisFrame = false;
};

}  // namespace meadow
