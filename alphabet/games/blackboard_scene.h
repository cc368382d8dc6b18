#pragma once
// Builds "BlackBoardScene": the blackboard's objects, layout and cameras, wired to BlackBoardScript
// and BlackBoardDrawLine.

#include "platform/core/world.h"

namespace meadow {

void BuildBlackBoardScene(World& world);

}  // namespace meadow
