#include "app/suites.h"

#include "alphabet/home/mode_scene.h"
#include "alphabet/home/splash_scene.h"
#include "alphabet/letters/read_scene.h"
#include "alphabet/letters/write_scene.h"
#include "app/showcase_scene.h"
#include "frame/scene_table.h"
#include "memory/adverts/house_adverts.h"
#include "memory/home/splash_scene.h"
#include "memory/setup/game_mode_scene.h"
#include "platform/io/resources.h"
#include "platform/render/particle_templates.h"

namespace meadow {
namespace {

// Screens that exist replace the placeholders of the frame's scene tables.
std::map<std::string, SceneBuilder> LettersBuilders() {
    return {{"InGameScreen", BuildSplashScene},
            {"ModeScene", BuildModeScene},
            {"ReadScene", BuildReadScene},
            {"WriteScene", BuildWriteScene}};
}

std::map<std::string, SceneBuilder> MemoryBuilders() {
    return {{"SplashScreen", BuildSplashScreenScene}, {"GameModeScreen", BuildGameModeScene}};
}

// What every scene of both suites shares: the showcase, and effect templates named by resource path.
void RegisterCommon(World& world) {
    world.RegisterScene(kShowcaseScene, BuildShowcaseScene);
    RegisterParticleTemplateLoader(world, [](std::string_view path) { return Resources::Shared().LoadText(path); });
}

}  // namespace

void RegisterLettersSuite(World& world) {
    RegisterSuiteScenes(world, Suite::Letters, LettersBuilders());
    RegisterCommon(world);
}

void RegisterMemorySuite(World& world) {
    RegisterSuiteScenes(world, Suite::Memory, MemoryBuilders());
    InstallHouseAdverts();
    RegisterCommon(world);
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
