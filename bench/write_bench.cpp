// A frame of the write screen while a child draws: the world's update (the crayon stroke growing,
// the checkpoints probing the pointer, the stars, the demonstration) and the software render of
// the whole screen at 1280 x 720.

#include <benchmark/benchmark.h>

#include <cmath>

#include "app/suites.h"
#include "frame/settings.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/io/resources.h"
#include "platform/render/draw_collector.h"
#include "platform/testing/driver.h"

namespace meadow {
namespace {

constexpr double kStep = 1.0 / 60;
// The letter can be traced 4.8 s after the screen opens.
constexpr double kFirstLetterReady = 4.8;
constexpr int kFramesPerStroke = 120;
constexpr int kStrokesBeforeErasing = 4;

// A finger going round and round on the sheet, lifting after each stroke, now and then erasing.
class Hand {
public:
    explicit Hand(World& world) : m_world(world) {}

    void NextFrame() {
        Input& input = m_world.input();
        const int inStroke = m_frame % kFramesPerStroke;
        const int stroke = m_frame / kFramesPerStroke;
        if (inStroke == 0 && stroke % kStrokesBeforeErasing == 0 && stroke > 0) {
            input.PushPointerDown(Screen({-640 + 78, -205}));  // the eraser
            input.PushPointerUp(Screen({-640 + 78, -205}));
        }
        const float a = static_cast<float>(m_frame) * 0.05f;
        const Vec2 at{-137 + 90 * std::cos(a) + static_cast<float>(stroke % 3) * 20, -114 + 120 * std::sin(a)};
        if (inStroke == 0)
            input.PushPointerDown(Screen(at));
        else if (inStroke == kFramesPerStroke - 1)
            input.PushPointerUp(Screen(at));
        else
            input.PushPointerMove(Screen(at));
        ++m_frame;
    }

private:
    // UI units from the centre to pixels from the lower left, at 1280 x 720.
    static Vec2 Screen(Vec2 ui) { return {640 + ui.x, 360 + ui.y}; }

    World& m_world;
    int m_frame = 0;
};

// The write screen in upper case with its dots shown, its first letter ready to trace.
void OpenWriteScreen(testing::Driver& d) {
    Settings::get().isCapLockOn = true;
    Settings::get().isShowDotsLine = true;
    d.world().LoadSceneNow("WriteScene");
    d.Advance(kFirstLetterReady);
}

void BM_WriteScreenFrameWhileDrawing(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterLettersSuite});
    OpenWriteScreen(d);
    World& world = d.world();
    const AssetLookup assets = AssetsOf(Resources::Shared());
    TtfFonts fonts(FindAndika(assets.fontFolder));
    SoftwareCanvas canvas(1280, 720, assets, fonts);
    Hand hand(world);
    for (auto _ : state) {
        hand.NextFrame();
        world.Step(kStep);
        canvas.Draw(BuildFrame(world));
        benchmark::DoNotOptimize(canvas.drawnLastFrame());
    }
}
BENCHMARK(BM_WriteScreenFrameWhileDrawing)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same frame without the drawing: the update and the draw lists it hands to the renderer.
void BM_WriteScreenUpdateWhileDrawing(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterLettersSuite});
    OpenWriteScreen(d);
    World& world = d.world();
    Hand hand(world);
    for (auto _ : state) {
        hand.NextFrame();
        world.Step(kStep);
        benchmark::DoNotOptimize(BuildFrame(world).size());
    }
}
BENCHMARK(BM_WriteScreenUpdateWhileDrawing)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
}  // namespace meadow
