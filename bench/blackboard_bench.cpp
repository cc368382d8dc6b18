// Frames of the blackboard with 200 recorded strokes of 100 points each: during a playback (from its
// hundredth stroke on, so 100 to 160 strokes are on the board), and while a finger draws with the
// close-up camera on. Each as the world's update with its draw lists, and with the software render
// of the whole screen at 1280 x 720 (the close-up's target included).

#include <benchmark/benchmark.h>

#include <cmath>

#include "alphabet/games/blackboard_draw_line.h"
#include "alphabet/games/blackboard_waits.h"
#include "app/suites.h"
#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/io/resources.h"
#include "platform/render/draw_collector.h"
#include "platform/testing/driver.h"

namespace meadow {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kStrokes = 200;
constexpr int kPointsPerStroke = 100;
constexpr int kFramesPerDrawnStroke = 120;
// Frames measured of a playback, from its hundredth stroke: 60 more strokes come in meanwhile.
constexpr int kPlaybackFrames = 6000;

const Color kColours[] = {BlackBoardDrawLine::kRed,    BlackBoardDrawLine::kYellow, BlackBoardDrawLine::kBlue,
                          BlackBoardDrawLine::kPurple, BlackBoardDrawLine::kOrange, BlackBoardDrawLine::kGreen};

// UI units from the centre to pixels from the lower left, at 1280 x 720.
Vec2 Screen(Vec2 ui) { return {640 + ui.x, 360 + ui.y}; }

// The blackboard with 200 wavy strokes across it, in six colours and widths, recorded as if drawn:
// they are handed to redo and brought back, which records each one and puts it on the board.
BlackBoardDrawLine& FullBoard(testing::Driver& d) {
    d.world().LoadSceneNow("BlackBoardScene");
    d.Frames(2);
    auto& chalk = *d.Find("DrawLine")->GetComponent<BlackBoardDrawLine>();
    for (int k = kStrokes - 1; k >= 0; --k) {
        BlackBoardDrawLine::RecordedStroke stroke;
        for (int i = 0; i < kPointsPerStroke; ++i) {
            const float x = -450 + 9.0f * static_cast<float>(i);
            const float y = -280 + 2.5f * static_cast<float>(k) + 30 * std::sin(0.1f * static_cast<float>(i + k));
            stroke.points.push_back({x / 360, (y + 10) / 360, 0});
        }
        stroke.color = kColours[k % 6];
        stroke.size = chalk.fSizeBaseValue * static_cast<float>(1 + k % 6);
        chalk.arrOfRedo.push_back(std::move(stroke));
    }
    GameObject& redo = *chalk.m_RedoButton;
    for (int k = 0; k < kStrokes; ++k) chalk.RedoButtonOnTap(redo);
    d.Frames(1);
    return chalk;
}

// The playback, in a loop, moved on to its hundredth stroke.
void PlaybackAtStroke100(testing::Driver& d, BlackBoardDrawLine& chalk) {
    chalk.PlayInLoopButtonOnTap(*chalk.m_PlayInLoopButton);
    const double stroke100 = blackboard::kPlaybackStart +
                             100 * (blackboard::kBeforeStroke + kPointsPerStroke * blackboard::kBeforePoint);
    d.Advance(stroke100);
}

// A finger going round on the board, lifting after each stroke, which is then undone so the board
// keeps its 200 strokes.
class Finger {
public:
    Finger(World& world, BlackBoardDrawLine& chalk) : m_world(world), m_chalk(chalk) {}

    void NextFrame() {
        Input& input = m_world.input();
        const int inStroke = m_frame % kFramesPerDrawnStroke;
        const float a = static_cast<float>(m_frame) * 0.05f;
        const Vec2 at = Screen({200 * std::cos(a), -40 + 150 * std::sin(a * 0.7f)});
        if (inStroke == 0) {
            if (m_frame > 0) m_chalk.UndoButtonOnTap(*m_chalk.m_UndoButton);
            input.PushPointerDown(at);
        } else if (inStroke == kFramesPerDrawnStroke - 1) {
            input.PushPointerUp(at);
        } else {
            input.PushPointerMove(at);
        }
        ++m_frame;
    }

private:
    World& m_world;
    BlackBoardDrawLine& m_chalk;
    int m_frame = 0;
};

struct Canvas {
    AssetLookup assets = AssetsOf(Resources::Shared());
    TtfFonts fonts{FindAndika(assets.fontFolder)};
    SoftwareCanvas canvas{1280, 720, assets, fonts};
};

void BM_BlackBoardPlaybackUpdate(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterLettersSuite});
    BlackBoardDrawLine& chalk = FullBoard(d);
    PlaybackAtStroke100(d, chalk);
    World& world = d.world();
    for (auto _ : state) {
        world.Step(kStep);
        benchmark::DoNotOptimize(BuildFrame(world).size());
    }
    state.counters["strokes"] = static_cast<double>(chalk.lineRendererList.size());
}
BENCHMARK(BM_BlackBoardPlaybackUpdate)->Unit(benchmark::kMicrosecond)->Iterations(kPlaybackFrames);

void BM_BlackBoardPlaybackFrame(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterLettersSuite});
    BlackBoardDrawLine& chalk = FullBoard(d);
    PlaybackAtStroke100(d, chalk);
    World& world = d.world();
    Canvas out;
    for (auto _ : state) {
        world.Step(kStep);
        out.canvas.Draw(BuildFrame(world));
        benchmark::DoNotOptimize(out.canvas.drawnLastFrame());
    }
    state.counters["strokes"] = static_cast<double>(chalk.lineRendererList.size());
}
BENCHMARK(BM_BlackBoardPlaybackFrame)->Unit(benchmark::kMillisecond)->Iterations(kPlaybackFrames / 10);

void BM_BlackBoardDrawingUpdate(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterLettersSuite});
    BlackBoardDrawLine& chalk = FullBoard(d);
    World& world = d.world();
    Finger finger(world, chalk);
    for (auto _ : state) {
        finger.NextFrame();
        world.Step(kStep);
        benchmark::DoNotOptimize(BuildFrame(world).size());
    }
}
BENCHMARK(BM_BlackBoardDrawingUpdate)->Unit(benchmark::kMicrosecond)->MinTime(3);

void BM_BlackBoardDrawingFrame(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterLettersSuite});
    BlackBoardDrawLine& chalk = FullBoard(d);
    World& world = d.world();
    Finger finger(world, chalk);
    Canvas out;
    for (auto _ : state) {
        finger.NextFrame();
        world.Step(kStep);
        out.canvas.Draw(BuildFrame(world));
        benchmark::DoNotOptimize(out.canvas.drawnLastFrame());
    }
}
BENCHMARK(BM_BlackBoardDrawingFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace meadow
