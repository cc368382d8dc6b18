#pragma once
// The two suites: each registers its scene table with the world.

#include <string>

#include "platform/core/world.h"

namespace meadow {

void RegisterLettersSuite(World& world);
void RegisterMemorySuite(World& world);
// "letters" or "memory"; returns the suite's first scene.
std::string RegisterSuite(World& world, const std::string& suite);

}  // namespace meadow
