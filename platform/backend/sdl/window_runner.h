#pragma once
// Runs a world in a window until it is closed: real-time steps, the game area letterboxed in the
// window, mouse and touch as the primary pointer, typing into the UI's focused text input,
// SDL_mixer sound, the message-box alert, and sleep while nothing moves.
//
// Open the window before the first scene is loaded: only then is the scene built for the window's
// size and the real sprite and text metrics, and only then do its clips load on the sound device.
//
//   World world; ... register the scenes ...
//   GameWindow window(world, options);
//   if (!window.Open()) return 1;
//   world.LoadSceneNow(first);
//   window.Run();

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/logging_audio_device.h"
#include "platform/backend/sdl/frame_pacing.h"
#include "platform/backend/sdl/renderer_choice.h"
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
    bool logSounds = false;     // note every sound started (a script checks what was heard)
    bool vsync = true;          // off: a present does not wait for the screen (a script's fast steps)
    RendererRequest renderer = RendererRequest::Auto;
    std::function<void()> firstFrameShown;  // called once, right after the first frame is presented
};

class WindowLoop;

class GameWindow {
public:
    GameWindow(World& world, WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window, its renderer, the world's metrics and screen size, and the sound device; false
    // (logged) when there is no window to be had.
    bool Open();
    // Real-time frames until the window is closed or the game quits.
    void Run();
    // The same for at most `seconds` of the clock; false once the window was closed or the game quit.
    bool RunFor(double seconds);
    // One frame of `seconds`, whatever the clock says, drawn and shown unless `draw` is false;
    // false once the window was closed or the game asked to quit.
    bool StepFrame(double seconds, bool draw = true);
    // The window's own pixels showing the world as it is now (drawn afresh, then shown).
    bool SaveScreenshot(const std::filesystem::path& png);
    // Every sound started, with logSounds; nullptr otherwise.
    const LoggingAudioDevice* sounds() const;
    // Which renderer draws and why ("software: the machine has no GPU device ..."), once open.
    const std::string& rendererNote() const;

private:
    std::unique_ptr<WindowLoop> m_loop;
};

}  // namespace meadow
