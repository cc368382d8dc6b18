#pragma once
// A small scene that shows what the engine draws: sprites, a label in Andika, a line and a
// particle burst. It stands in for a suite's home until that screen exists.

#include "platform/core/world.h"

namespace meadow {

inline constexpr const char* kShowcaseScene = "EngineShowcase";
void BuildShowcaseScene(World& world);

}  // namespace meadow
