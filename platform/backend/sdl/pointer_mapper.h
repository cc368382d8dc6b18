#pragma once
// SDL's mouse, touch and key events as the world's input: the left mouse button or the first
// finger is the primary pointer (a mouse moving with no button held is not), Escape and the
// platform's back key are the back key.

#include <SDL.h>

#include <optional>

#include "platform/backend/sdl/letterbox.h"
#include "platform/core/input.h"

namespace meadow {

class PointerMapper {
public:
    // `windowWidth`/`windowHeight` turn a finger's 0..1 position into window pixels.
    void SetWindow(const GameArea& area, int windowWidth, int windowHeight);

    // Pushes what the event means for the primary pointer or the back key; true when it meant anything.
    bool Apply(const SDL_Event& event, Input& input);

private:
    Vec2 FromWindow(float x, float y) const { return WindowToScreen(m_area, x, y); }
    Vec2 FromFinger(const SDL_TouchFingerEvent& finger) const {
        return FromWindow(finger.x * static_cast<float>(m_windowWidth), finger.y * static_cast<float>(m_windowHeight));
    }

    GameArea m_area;
    int m_windowWidth = 1, m_windowHeight = 1;
    bool m_mouseHeld = false;
    std::optional<SDL_FingerID> m_finger;  // the finger that is the primary pointer
};

}  // namespace meadow
