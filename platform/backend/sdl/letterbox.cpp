/*
 * Computes the game's rectangle in the window and maps window points into it, turning y upwards.
 */
#include "platform/backend/sdl/letterbox.h"

#include <cmath>

namespace meadow {

GameArea Letterbox(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    // Compared in integers: 3w >= 4h means at least 4:3.
    if (3 * windowWidth >= 4 * windowHeight) return {0, 0, windowWidth, windowHeight};
    // A 600 by 800 window gives height 450 and y = (800 - 450) / 2 = 175.
    const int height = static_cast<int>(std::lround(windowWidth * 3.0 / 4.0));
    return {0, (windowHeight - height) / 2, windowWidth, height};
}

Vec2 WindowToScreen(const GameArea& area, float windowX, float windowY) {
    return {windowX - static_cast<float>(area.x), static_cast<float>(area.y + area.height) - windowY};
}

}  // namespace meadow
