#pragma once
// The scene names of each suite and how they are registered with the world. "InGameScreen" is the
// alphabet home in the letters suite and the card-spotting match in the memory suite: each suite
// registers only its own table, so within a suite every load of a name reaches that suite's screen.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace meadow {

enum class Suite { Letters, Memory };

// Every scene the suite's screens load, its first scene first.
const std::vector<std::string>& SceneNames(Suite suite);
const std::string& FirstScene(Suite suite);

// The stand-in for a scene whose screen is not built yet.
using PlaceholderMaker = std::function<SceneBuilder(const std::string& sceneName)>;

// Registers every scene of the suite: with its builder from `builders` when there is one, else with
// the placeholder `placeholder` makes for it. A builder for a name outside the suite is logged and
// left out. The suite's first scene becomes the world's.
void RegisterSuiteScenes(World& world, Suite suite, const std::map<std::string, SceneBuilder>& builders,
                         const PlaceholderMaker& placeholder);

}  // namespace meadow
