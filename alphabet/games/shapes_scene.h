#pragma once
// Builds "ShapeMiniScene": the meadow with its gap, the hero and the bubble, the card row, the
// question count and stars, and the result panel, wired to ShapeSceneScript.

#include "platform/core/world.h"

namespace meadow {

void BuildShapeMiniScene(World& world);

}  // namespace meadow
