#pragma once
// Builds the read-letters scene ("ReadScene").

#include "platform/core/world.h"

namespace meadow {

void BuildReadScene(World& world);

}  // namespace meadow
