#pragma once
// SDL's mouse, touch and key events as the world's input: every finger is a pointer of its own and
// so is the left mouse button (a mouse moving with no button held is not); the first of them to go
// down is the primary pointer. Escape and the platform's back key are the back key.

#include <SDL.h>

#include <map>
#include <utility>

#include "platform/backend/sdl/letterbox.h"
#include "platform/core/input.h"

namespace meadow {

class PointerMapper {
public:
    // The mouse's pointer number; fingers get the smallest free number from 1 while they touch.
    static constexpr int kMousePointer = 0;

    // `windowWidth`/`windowHeight` turn a finger's 0..1 position into window pixels.
    void SetWindow(const GameArea& area, int windowWidth, int windowHeight);

    // Pushes what the event means for a pointer or the back key; true when it meant anything.
    bool Apply(const SDL_Event& event, Input& input);

private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

    Vec2 FromWindow(float x, float y) const { return WindowToScreen(m_area, x, y); }
    Vec2 FromFinger(const SDL_TouchFingerEvent& finger) const {
        return FromWindow(finger.x * static_cast<float>(m_windowWidth), finger.y * static_cast<float>(m_windowHeight));
    }
    int FreeFingerNumber() const;

    GameArea m_area;
    int m_windowWidth = 1, m_windowHeight = 1;
    bool m_mouseHeld = false;
    std::map<FingerKey, int> m_fingers;  // the fingers touching, with their pointer numbers
};

}  // namespace meadow
