/*
 * Holds the scene names of each suite and turns them into registrations with the world. The front
 * entry of a list is the scene a run begins with, so reordering a list can change it.
 */
#include "frame/scene_table.h"

#include <algorithm>

#include "frame/save_problem_note.h"
#include "platform/io/log.h"

namespace meadow {

const std::vector<std::string>& SceneNames(Suite suite) {
    static const std::vector<std::string> letters{"InGameScreen", "ModeScene",       "ReadScene",
                                                  "WriteScene",   "SpellScene",      "CardMiniScene",
                                                  "ShapeMiniScene", "BlackBoardScene", "MatchObjectScene"};
    static const std::vector<std::string> memory{"SplashScreen", "ChessInGame", "GameModeScreen", "InGameScreen"};
    return suite == Suite::Letters ? letters : memory;
}

const std::string& FirstScene(Suite suite) { return SceneNames(suite).front(); }

void RegisterSuiteScenes(World& world, Suite suite, const std::map<std::string, SceneBuilder>& builders,
                         const PlaceholderMaker& placeholder) {
    const auto& names = SceneNames(suite);
    for (const auto& [name, builder] : builders)
        if (std::find(names.begin(), names.end(), name) == names.end())
            log::Warning("scene \"" + name + "\" is not a scene of this suite; not registered");
    // The loop follows the suite's list, not the builders, so a name without a builder is
    // registered too. The placeholder maker is called here, at registration, and the lambda keeps
    // its own copy of the resulting builder.
    for (const std::string& name : names) {
        const auto found = builders.find(name);
        // Whichever scene a run starts with, the note on saving is there from then on.
        world.RegisterScene(name, [builder = found != builders.end() ? found->second : placeholder(name)](World& w) {
            builder(w);
            EnsureSaveProblemNote(w);
        });
    }
    world.SetFirstScene(FirstScene(suite));
}

}  // namespace meadow
