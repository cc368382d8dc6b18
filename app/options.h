#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/renderer_choice.h"

namespace meadow {

struct GameOptions {
    std::string suite = "letters";
    std::string scene;  // empty: the suite's first scene
    bool fullscreen = false;
    RendererRequest renderer = RendererRequest::Auto;  // the window's
    std::string dataDir;
    std::string assetsDir;
    bool headless = false;
    std::optional<double> quitAfterSeconds;
    std::optional<std::uint32_t> seed;
    std::string script;     // headless, or in the window without --headless
    bool realTime = false;  // a script in the window steps at the clock's pace
    std::string screenshotDir = ".";
    bool verbose = false;   // info lines too, not only warnings and errors
    bool help = false;
};

struct ParsedOptions {
    GameOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseGameOptions(const std::vector<std::string>& args);
std::string GameUsage();

}  // namespace meadow
