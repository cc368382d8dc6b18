#include "platform/core/input.h"

#include <algorithm>

namespace meadow {

Pointer* Input::Find(int id) {
    for (Pointer& p : m_pointers)
        if (p.id == id) return &p;
    return nullptr;
}

bool Input::LandsThisFrame(const Event& e) {
    const Pointer* p = Find(e.pointer);
    switch (e.kind) {
        case Event::Down:
            // A press that would be the primary waits for a frame after the primary's release.
            if (!m_held && m_upThisFrame) return false;
            return !p || !(p->down || p->up);
        // What a pointer does after going down waits for the next frame: the press is seen where
        // it went down, and its release in a frame of its own.
        case Event::Up:
        case Event::Move: return !p || !p->down;
        case Event::Back: return !m_backThisFrame;
    }
    return true;
}

void Input::Apply(const Event& e) {
    Pointer* p = Find(e.pointer);
    switch (e.kind) {
        case Event::Down: {
            if (p) break;  // already held
            const bool primary = !m_held;
            m_pointers.push_back({e.pointer, e.position, true, true, false, primary});
            if (primary) {
                m_held = m_downThisFrame = true;
                m_position = e.position;
            }
            break;
        }
        case Event::Move:
            if (!p || !p->held) break;
            p->position = e.position;
            if (p->primary) m_position = e.position;
            break;
        case Event::Up:
            if (!p || !p->held) break;
            p->held = false;
            p->up = true;
            p->position = e.position;
            if (p->primary) {
                m_held = false;
                m_upThisFrame = true;
                m_position = e.position;
            }
            break;
        case Event::Back: m_backThisFrame = true; break;
    }
}

void Input::BeginFrame() {
    m_downThisFrame = m_upThisFrame = m_backThisFrame = false;
    m_pointers.erase(std::remove_if(m_pointers.begin(), m_pointers.end(), [](const Pointer& p) { return !p.held; }),
                     m_pointers.end());
    for (Pointer& p : m_pointers) p.down = p.up = false;
    while (!m_events.empty() && LandsThisFrame(m_events.front())) {
        const Event e = m_events.front();
        m_events.pop_front();
        Apply(e);
    }
}

}  // namespace meadow
