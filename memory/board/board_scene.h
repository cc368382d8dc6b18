#pragma once
// Builds the colour memory board's scene ("ChessInGame").

#include "platform/core/world.h"

namespace meadow {

void BuildChessInGameScene(World& world);

}  // namespace meadow
