#pragma once
// Builds the memory home's scene ("SplashScreen", the memory suite's first scene).

#include "platform/core/world.h"

namespace meadow {

void BuildSplashScreenScene(World& world);

}  // namespace meadow
