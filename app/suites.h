#pragma once
// The two suites: each registers its scene table with the world.

#include <string>

#include "frame/scene_table.h"
#include "platform/core/world.h"

namespace meadow {

void RegisterLettersSuite(World& world);
void RegisterMemorySuite(World& world);
// The stand-ins each suite gives the scenes whose screens are not built yet.
PlaceholderMaker LettersPlaceholders();
PlaceholderMaker MemoryPlaceholders();
// Whether the scene has its screen (else it shows a placeholder).
bool HasScreen(Suite suite, const std::string& scene);
// "letters" or "memory"; returns the suite's first scene.
std::string RegisterSuite(World& world, const std::string& suite);

}  // namespace meadow
