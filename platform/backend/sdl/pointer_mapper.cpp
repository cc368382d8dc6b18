#include "platform/backend/sdl/pointer_mapper.h"

namespace meadow {

void PointerMapper::SetWindow(const GameArea& area, int windowWidth, int windowHeight) {
    m_area = area;
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;
}

bool PointerMapper::Apply(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; the finger events handle those.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_finger)
                return false;
            m_mouseHeld = true;
            input.PushPointerDown(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseHeld) return false;
            input.PushPointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseHeld)
                return false;
            m_mouseHeld = false;
            input.PushPointerUp(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_FINGERDOWN:
            if (m_finger || m_mouseHeld) return false;
            m_finger = event.tfinger.fingerId;
            input.PushPointerDown(FromFinger(event.tfinger));
            return true;
        case SDL_FINGERMOTION:
            if (m_finger != event.tfinger.fingerId) return false;
            input.PushPointerMove(FromFinger(event.tfinger));
            return true;
        case SDL_FINGERUP:
            if (m_finger != event.tfinger.fingerId) return false;
            m_finger.reset();
            input.PushPointerUp(FromFinger(event.tfinger));
            return true;
        case SDL_KEYDOWN:
            if (event.key.repeat || (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK))
                return false;
            input.PushBack();
            return true;
        default: return false;
    }
}

}  // namespace meadow
