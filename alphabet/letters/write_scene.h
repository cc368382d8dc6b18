#pragma once
// Builds "WriteScene": the write screen's objects, layout and content, wired to WriteSceenScript
// and the tracing engine.

#include "platform/core/world.h"

namespace meadow {

void BuildWriteScene(World& world);

}  // namespace meadow
