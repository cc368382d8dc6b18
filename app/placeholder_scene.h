#pragma once
// Builds the stand-in of a screen that is not built yet (placeholder_screen.h).

#include <string>

#include "platform/core/world.h"

namespace meadow {

struct PlaceholderWayOut {
    std::string backTo;  // empty: the scene is the suite's home
    float leaveDelay = 0.1f;
    std::string tapSound;
    std::string background;
};

SceneBuilder PlaceholderScene(std::string sceneName, PlaceholderWayOut wayOut);

}  // namespace meadow
