#pragma once
// Builds the picture-card scene ("CardMiniScene").

#include "platform/core/world.h"

namespace meadow {

void BuildCardScene(World& world);

}  // namespace meadow
