#pragma once
// Builds the spell scene ("SpellScene").

#include "platform/core/world.h"

namespace meadow {

void BuildSpellScene(World& world);

}  // namespace meadow
