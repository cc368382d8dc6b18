#include "platform/core/input.h"

namespace meadow {

void Input::BeginFrame() {
    m_downThisFrame = m_upThisFrame = m_backThisFrame = false;
    while (!m_events.empty()) {
        const Event e = m_events.front();
        if ((e.kind == Event::Down && (m_downThisFrame || m_upThisFrame)) ||
            (e.kind == Event::Up && m_downThisFrame) || (e.kind == Event::Back && m_backThisFrame))
            break;
        m_events.pop_front();
        switch (e.kind) {
            case Event::Down:
                if (m_held) break;  // a second finger is not the primary pointer
                m_held = m_downThisFrame = true;
                m_position = e.position;
                break;
            case Event::Move:
                if (m_held) m_position = e.position;
                break;
            case Event::Up:
                if (!m_held) break;
                m_held = false;
                m_upThisFrame = true;
                m_position = e.position;
                break;
            case Event::Back: m_backThisFrame = true; break;
        }
    }
}

}  // namespace meadow
