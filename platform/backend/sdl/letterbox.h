#pragma once
// Where the game area sits in the window. The game fills the window down to a 4:3 aspect; a window
// narrower than that gets bars above and below, and the game area stays 4:3.

#include "platform/core/math.h"

namespace meadow {

struct GameArea {
    int x = 0, y = 0;  // window pixels from the top left
    int width = 0, height = 0;
    friend bool operator==(const GameArea& a, const GameArea& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

GameArea Letterbox(int windowWidth, int windowHeight);

// A window point (pixels from the top left) in screen pixels of the game (from the lower left).
Vec2 WindowToScreen(const GameArea& area, float windowX, float windowY);

}  // namespace meadow
