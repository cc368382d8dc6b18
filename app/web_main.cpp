// Crayon Meadow in a browser page: the URL's options (the page passes ?suite= and ?scene= as
// arguments), the assets and the data folder where the page put them, the chosen suite, and the
// page's animation frames from then on. The game outlives main(), which returns at once.

#include <iostream>

#include "app/options.h"
#include "app/suites.h"
#include "platform/backend/web/browser_runner.h"
#include "platform/core/random.h"
#include "platform/io/data_folder.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"

int main(int argc, char** argv) {
    using namespace meadow;
    const ParsedOptions parsed = ParseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) std::cerr << "crayon-meadow: " << parsed.error << "; starting as usual\n";
    const GameOptions options = parsed.error.empty() ? parsed.options : GameOptions{};
    log::SetStderrLevel(options.verbose ? log::Level::Info : log::Level::Warning);
    // The page's file system: the assets as site/boot.js laid them out, the data folder in IndexedDB.
    Resources::SetRoot("/assets");
    DataFolder::SetOverride("/data");
    if (options.seed) Random::SeedShared(*options.seed);

    // Kept for the page's frames after main() returns.
    auto* world = new World;
    auto* game = new BrowserGame(*world);
    const std::string first = RegisterSuite(*world, options.suite);
    if (!game->Open()) return 1;
    if (options.scene.empty() || !world->LoadSceneNow(options.scene)) world->LoadSceneNow(first);
    game->Run();
    return 0;
}
