#pragma once
// Runs a world in a window until it is closed: real-time steps, the game area letterboxed in the
// window, mouse and touch as the primary pointer, typing into the UI's focused text input,
// SDL_mixer sound, the message-box alert, and sleep while nothing moves.
//
//   World world; ... register and load the first scene ...
//   WindowOptions window;
//   window.fullscreen = options.fullscreen;
//   return RunInWindow(world, window);

#include <string>

#include "platform/backend/sdl/frame_pacing.h"
#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"

namespace meadow {

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;  // the desktop's resolution, no mode change
    std::string title = "Crayon Meadow";
    AssetLookup assets = AssetsOf(Resources::Shared());
    FramePacing pacing;
    bool sleepWhenIdle = true;  // off: draw every frame (for comparing)
};

// 0 when the window was closed or the game quit; 1 when there is no window to be had.
int RunInWindow(World& world, const WindowOptions& options);

}  // namespace meadow
