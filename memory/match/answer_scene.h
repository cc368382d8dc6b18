#pragma once
// Builds "InGameScreen" of the memory suite, the card-spotting match (AnswerScript).

#include "platform/core/world.h"

namespace meadow {

void BuildAnswerScene(World& world);

}  // namespace meadow
