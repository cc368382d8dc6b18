#include "app/suites.h"

#include "app/showcase_scene.h"
#include "frame/scene_table.h"

namespace meadow {
namespace {

// Screens that exist replace the placeholders of the frame's scene tables.
std::map<std::string, SceneBuilder> LettersBuilders() {
    return {{"InGameScreen", BuildShowcaseScene}};
}

std::map<std::string, SceneBuilder> MemoryBuilders() { return {}; }

void RegisterShowcase(World& world) { world.RegisterScene(kShowcaseScene, BuildShowcaseScene); }

}  // namespace

void RegisterLettersSuite(World& world) {
    RegisterSuiteScenes(world, Suite::Letters, LettersBuilders());
    RegisterShowcase(world);
}

void RegisterMemorySuite(World& world) {
    RegisterSuiteScenes(world, Suite::Memory, MemoryBuilders());
    RegisterShowcase(world);
}

std::string RegisterSuite(World& world, const std::string& suite) {
    if (suite == "memory") {
        RegisterMemorySuite(world);
        return FirstScene(Suite::Memory);
    }
    RegisterLettersSuite(world);
    return FirstScene(Suite::Letters);
}

}  // namespace meadow
