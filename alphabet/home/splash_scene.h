#pragma once
// Builds the alphabet home's scene ("InGameScreen" of the letters suite).

#include "platform/core/world.h"

namespace meadow {

void BuildSplashScene(World& world);

}  // namespace meadow
