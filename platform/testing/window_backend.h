#pragma once
// The driver's steps in a real window: the same fixed steps as headless, as fast as they go (the
// window shows one in every few) or paced to the clock and all shown, as when played (so that a
// recording of what the window plays lines up with the game); the window's own pixels as
// screenshots, and the sounds the window started.
//
//   GameWindow window(world, options);   // options.logSounds = true
//   window.Open(); world.LoadSceneNow(first);
//   WindowBackend backend(window, {});
//   Driver driver(world, backend);

#include <chrono>
#include <optional>

#include "platform/backend/sdl/window_runner.h"
#include "platform/testing/driver.h"

namespace meadow::testing {

struct WindowBackendOptions {
    double step = 1.0 / 60;
    bool realTime = false;  // each step waits for its time on the clock
    int showEvery = 10;     // steps, when not in real time
};

class WindowBackend : public DriverBackend {
public:
    WindowBackend(GameWindow& window, WindowBackendOptions options);

    void StepFrames(int count) override;
    bool SaveScreenshot(const std::filesystem::path& png) override;
    std::vector<HeardSound> HeardSince(double gameTime) const override;

    // The window was closed, or the game quit: later steps do nothing.
    bool closed() const { return m_closed; }

private:
    GameWindow& m_window;
    WindowBackendOptions m_options;
    bool m_closed = false;
    std::optional<std::chrono::steady_clock::time_point> m_start;  // of the first step
    long long m_steps = 0;
};

}  // namespace meadow::testing
