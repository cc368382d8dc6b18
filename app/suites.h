#pragma once
// The two suites: each registers its scene table with the world.

#include <cstdint>
#include <string>
#include <variant>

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
// A script's stored preference ("store KEY int|string VALUE"), written through the game's own store.
void WriteScriptPreference(const std::string& key, const std::variant<std::int32_t, std::string>& value);

}  // namespace meadow
