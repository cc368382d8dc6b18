/*
 * Maps scene names to the functions that build them, for two suites. RegisterSuite picks a suite
 * by name; its register function passes RegisterSuiteScenes a map of finished screens and a maker
 * of placeholders, then adds what both share. The makers compare a scene's name with FirstScene,
 * so a suite's home gets no way back, and RegisterSuite returns that same first scene for the
 * caller to load.
 */
#include "app/suites.h"

#include "alphabet/games/card_scene.h"
#include "alphabet/games/match_scene.h"
#include "alphabet/games/shapes_scene.h"
#include "alphabet/games/blackboard_scene.h"
#include "alphabet/home/mode_scene.h"
#include "alphabet/home/splash_scene.h"
#include "alphabet/letters/read_scene.h"
#include "alphabet/letters/spell_scene.h"
#include "alphabet/letters/write_scene.h"
#include "app/placeholder_scene.h"
#include "app/showcase_scene.h"
#include "memory/match/answer_scene.h"
#include "frame/scene_table.h"
#include "memory/board/board_scene.h"
#include "memory/adverts/house_adverts.h"
#include "memory/home/splash_scene.h"
#include "memory/setup/game_mode_scene.h"
#include "data/storage/local_storage.h"
#include "platform/io/resources.h"
#include "platform/render/particle_templates.h"

namespace meadow {
namespace {

// The screens built so far; every other scene of a suite gets a placeholder (below).
std::map<std::string, SceneBuilder> LettersBuilders() {
    return {{"InGameScreen", BuildSplashScene},
            {"MatchObjectScene", BuildMatchObjectScene},
            {"ModeScene", BuildModeScene},
            {"ReadScene", BuildReadScene},
            {"WriteScene", BuildWriteScene},
            {"SpellScene", BuildSpellScene},
            {"CardMiniScene", BuildCardScene},
            {"ShapeMiniScene", BuildShapeMiniScene},
            {"BlackBoardScene", BuildBlackBoardScene}};
}

// The key "InGameScreen" is in LettersBuilders() too, with another builder, so the two maps can't
// be merged into one.
std::map<std::string, SceneBuilder> MemoryBuilders() {
    return {{"SplashScreen", BuildSplashScreenScene},
            {"GameModeScreen", BuildGameModeScene},
            {"ChessInGame", BuildChessInGameScene},
            {"InGameScreen", BuildAnswerScene}};
}

// What every scene of both suites shares: the showcase, and effect templates named by resource path.
void RegisterCommon(World& world) {
    world.RegisterScene(kShowcaseScene, BuildShowcaseScene);
    RegisterParticleTemplateLoader(world, [](std::string_view path) { return Resources::Shared().LoadText(path); });
}

}  // namespace

// Where the way out of a screen not built yet leads: the letters suite's screens go back to its
// menu (the menu to its home); the memory suite's to its home. A suite's home asks whether to quit.
PlaceholderMaker LettersPlaceholders() {
    return [](const std::string& name) {
        const std::string& home = FirstScene(Suite::Letters);
        // The home is tested first and gets an empty backTo, which means no back button. ModeScene
        // gets the home, and any other name, such as ReadScene, gets ModeScene.
        const std::string backTo = name == home ? "" : name == "ModeScene" ? home : "ModeScene";
        return PlaceholderScene(name, {.backTo = backTo,
                                       .leaveDelay = 0.1f,
                                       .tapSound = "Sounds/onec/ButtonTap",
                                       .background = "Textures/BG_Menu"});
    };
}

PlaceholderMaker MemoryPlaceholders() {
    return [](const std::string& name) {
        const std::string& home = FirstScene(Suite::Memory);
        // No tapSound is given, so it stays empty and BackButtonOnTap() goes back without a sound.
        return PlaceholderScene(name, {.backTo = name == home ? "" : home,
                                       .leaveDelay = 0.3f,
                                       .background = "Textures/BG_Memory"});
    };
}

bool HasScreen(Suite suite, const std::string& scene) {
    // Builds a whole map for one lookup and asks that map alone, so the shared showcase scene
    // counts as having no screen, as does an unknown name.
    return (suite == Suite::Letters ? LettersBuilders() : MemoryBuilders()).count(scene) > 0;
}

void RegisterLettersSuite(World& world) {
    RegisterSuiteScenes(world, Suite::Letters, LettersBuilders(), LettersPlaceholders());
    RegisterCommon(world);
}

void RegisterMemorySuite(World& world) {
    RegisterSuiteScenes(world, Suite::Memory, MemoryBuilders(), MemoryPlaceholders());
    InstallHouseAdverts();
    RegisterCommon(world);
}

std::string RegisterSuite(World& world, const std::string& suite) {
    // Any other text, even empty or misspelt, selects the letters suite, so a wrong name is not
    // reported to the caller.
    if (suite == "memory") {
        RegisterMemorySuite(world);
        return FirstScene(Suite::Memory);
    }
    RegisterLettersSuite(world);
    return FirstScene(Suite::Letters);
}

void WriteScriptPreference(const std::string& key, const std::variant<std::int32_t, std::string>& value) {
    LocalStorage& store = LocalStorage::Instance();
    // The variant holds one of two types, so what isn't a number is read as a string; with a third
    // type std::get would throw.
    if (const auto* number = std::get_if<std::int32_t>(&value))
        store.SetInt(key, *number);
    else
        store.SetString(key, std::get<std::string>(value));
}

}  // namespace meadow
