#pragma once
// Builds "MatchObjectScene": the grid of letter tiles, the drawing area with its line drawer, the
// demonstration path, the pause button and the pause screen, wired to ObjectMatchingScript.

#include "platform/core/world.h"

namespace meadow {

void BuildMatchObjectScene(World& world);

}  // namespace meadow
