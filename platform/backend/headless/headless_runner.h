#pragma once
// Runs a world without a window: fixed time steps, sounds recorded with their times (nothing is
// heard), draws counted every frame, and screenshots to PNG through SDL's software renderer (the
// same renderer serves the game's screen captures while the runner lives).
//
//   World world; ... build or load a scene ...
//   HeadlessRunner runner(world);        // assets from Resources::Shared()
//   runner.Advance(2.5);                 // 150 frames of 1/60 s
//   runner.audio().HeardSince(1.0);      // what was played in the last 1.5 s
//   runner.SaveScreenshot("home.png");

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/recording_audio_device.h"
#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"

namespace meadow {

struct HeadlessOptions {
    double step = 1.0 / 60;       // seconds of each frame
    Vec2 screenSize{1280, 720};   // pixels
    AssetLookup assets = AssetsOf(Resources::Shared());  // sprites, textures, clips and the font
    bool countDraws = true;       // build each frame's draw lists and keep their size
};

struct FrameRecord {
    std::uint64_t frame = 0;
    double gameTime = 0;
    std::size_t draws = 0;  // commands in all the frame's draw lists
};

class HeadlessRunner {
public:
    // Sets the world's screen size and installs the recording audio device and the screen capture.
    HeadlessRunner(World& world, HeadlessOptions options = {});
    // Puts the default (silent) audio device and no screen capture back.
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    void StepFrames(int count);
    // As many steps as it takes for `seconds` to pass (a part step counts as a whole one).
    void Advance(double seconds);

    // Draws the world as it is now; false (logged) when it cannot be drawn or written.
    bool SaveScreenshot(const std::filesystem::path& png);
    // The canvas of the last screenshot, to read its pixels; nullptr before the first.
    const SoftwareCanvas* lastScreenshot() const { return m_canvas.get(); }

    World& world() { return m_world; }
    RecordingAudioDevice& audio() { return *m_audio; }
    const std::vector<FrameRecord>& frames() const { return m_frames; }

private:
    World& m_world;
    HeadlessOptions m_options;
    RecordingAudioDevice* m_audio;  // owned by Audio while this runner lives
    TtfFonts m_fonts;  // the screenshots' labels
    std::unique_ptr<SoftwareCanvas> m_canvas;
    std::vector<FrameRecord> m_frames;
};

}  // namespace meadow
