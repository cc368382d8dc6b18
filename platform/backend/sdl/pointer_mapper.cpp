/*
 * Translates SDL events into pointer and back-key pushes on Input. Each press is remembered, as a
 * held flag for the mouse or a numbered map entry for a finger, and moves and releases pass only
 * when their press is on record. SetWindow supplies the area and window size that positions are
 * converted with, so it has to be called again when either changes.
 */
#include "platform/backend/sdl/pointer_mapper.h"

namespace meadow {

void PointerMapper::SetWindow(const GameArea& area, int windowWidth, int windowHeight) {
    m_area = area;
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;
}

// Ends because the map is finite. With fingers 1 and 3 down, the next one gets 2.
int PointerMapper::FreeFingerNumber() const {
    for (int number = kMousePointer + 1;; ++number) {
        bool taken = false;
        for (const auto& [finger, used] : m_fingers) taken = taken || used == number;
        if (!taken) return number;
    }
}

bool PointerMapper::Apply(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; the finger events handle those.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || m_mouseHeld)
                return false;
            m_mouseHeld = true;
            input.PushPointerDown(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                                  kMousePointer);
            return true;
        // Motion events carry no single button, so the held flag decides whether this is a drag.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseHeld) return false;
            input.PushPointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                                  kMousePointer);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseHeld)
                return false;
            m_mouseHeld = false;
            input.PushPointerUp(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                                kMousePointer);
            return true;
        case SDL_FINGERDOWN: {
            const FingerKey key{event.tfinger.touchId, event.tfinger.fingerId};
            // A second down for a finger already on record would give it two numbers, so it is
            // dropped.
            if (m_fingers.count(key)) return false;
            const int number = FreeFingerNumber();
            m_fingers.emplace(key, number);
            input.PushPointerDown(FromFinger(event.tfinger), number);
            return true;
        }
        case SDL_FINGERMOTION: {
            // The key pairs device and finger, as finger ids are told apart only within one touch
            // device.
            const auto it = m_fingers.find({event.tfinger.touchId, event.tfinger.fingerId});
            if (it == m_fingers.end()) return false;
            input.PushPointerMove(FromFinger(event.tfinger), it->second);
            return true;
        }
        case SDL_FINGERUP: {
            const auto it = m_fingers.find({event.tfinger.touchId, event.tfinger.fingerId});
            if (it == m_fingers.end()) return false;
            // Copied out first, because erase invalidates the iterator. The number is free again
            // from here on.
            const int number = it->second;
            m_fingers.erase(it);
            input.PushPointerUp(FromFinger(event.tfinger), number);
            return true;
        }
        case SDL_KEYDOWN:
            // Holding the key down sends repeats; only the first press counts as back.
            if (event.key.repeat || (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK))
                return false;
            input.PushBack();
            return true;
        default: return false;
    }
}

}  // namespace meadow
