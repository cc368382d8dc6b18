#pragma once
// Builds the match set-up's scene ("GameModeScreen").

#include "platform/core/world.h"

namespace meadow {

void BuildGameModeScene(World& world);

}  // namespace meadow
