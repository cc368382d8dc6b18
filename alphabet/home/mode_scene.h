#pragma once
// Builds the alphabet activity menu's scene ("ModeScene").

#include "platform/core/world.h"

namespace meadow {

void BuildModeScene(World& world);

}  // namespace meadow
