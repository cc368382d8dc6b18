// A frame of the colour memory board during its colour preview with four players: the world's
// update (the 25 pieces lifting their covers and fading their colours in one after the other, the
// countdown, four player panels) and the software render of the whole screen at 1280 x 720.
// The frames run over the part of the preview where the pieces move; when it has passed, the board
// is set up again outside the timing.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/suites.h"
#include "memory/board/board_screen.h"
#include "memory/board/chess_piece.h"
#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/io/resources.h"
#include "platform/render/draw_collector.h"
#include "platform/testing/driver.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_position.h"

namespace meadow {
namespace {

constexpr double kStep = 1.0 / 60;
// From the start of the preview: the first piece lifts at 0.5 s, the last one's colour has faded
// in by 3.7 s.
constexpr double kPiecesStart = 0.5;
constexpr double kPiecesEnd = 3.7;

class PreviewLoop {
public:
    PreviewLoop() : m_driver({.registerScenes = RegisterMemorySuite}) { Restart(); }

    World& world() { return m_driver.world(); }

    // One frame; false once the preview is past its moving part.
    bool Step() {
        world().Step(kStep);
        return m_driver.Now() < m_previewAt + kPiecesEnd;
    }

    void Restart() {
        world().LoadSceneNow("ChessInGame");
        m_driver.Frames(1);
        m_driver.Tap("With4PlayerButton");
        m_driver.Tap("PlayButton");
        if (m_driver.IsActive("HowToPlay")) m_driver.Tap("HowToPlayClosed");
        m_previewAt = m_driver.Now();
        m_driver.Advance(kPiecesStart);
    }

    // Pieces with a running tween on their cover or circle.
    int TweeningPieces() {
        int count = 0;
        for (GameObject* cover : m_board().listChessPiece) {
            auto moving = [](GameObject& o) {
                auto* position = o.GetComponent<TweenPosition>();
                auto* alpha = o.GetComponent<TweenAlpha>();
                return (position && position->enabled()) || (alpha && alpha->enabled());
            };
            auto* piece = cover->parentObject()->GetComponent<ChessPieceScript>();
            count += moving(*cover) || moving(piece->spr_ColorBg->gameObject()) ? 1 : 0;
        }
        return count;
    }

private:
    ChessManagesScript& m_board() { return *m_driver.Find("ChessInGame")->GetComponent<ChessManagesScript>(); }

    testing::Driver m_driver;
    double m_previewAt = 0;
};

// How many pieces move at once over one preview: on average, and at most.
void CountTweeningPieces(benchmark::State& state, PreviewLoop& loop) {
    double frames = 0, sum = 0, most = 0;
    for (bool moving = true; moving; ++frames) {
        moving = loop.Step();
        const int now = loop.TweeningPieces();
        sum += now;
        most = std::max<double>(most, now);
    }
    state.counters["pieces moving"] = sum / frames;
    state.counters["most at once"] = most;
    loop.Restart();
}

template <class Frame>
void RunPreview(benchmark::State& state, PreviewLoop& loop, Frame frame) {
    CountTweeningPieces(state, loop);
    for (auto _ : state) {
        const bool moving = loop.Step();
        frame();
        if (!moving) {
            state.PauseTiming();
            loop.Restart();
            state.ResumeTiming();
        }
    }
}

void BM_BoardFrameDuringPreview(benchmark::State& state) {
    PreviewLoop loop;
    const AssetLookup assets = AssetsOf(Resources::Shared());
    TtfFonts fonts(FindAndika(assets.fontFolder));
    SoftwareCanvas canvas(1280, 720, assets, fonts);
    RunPreview(state, loop, [&] {
        canvas.Draw(BuildFrame(loop.world()));
        benchmark::DoNotOptimize(canvas.drawnLastFrame());
    });
}
BENCHMARK(BM_BoardFrameDuringPreview)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same frame without the drawing: the update and the draw lists it hands to the renderer.
void BM_BoardUpdateDuringPreview(benchmark::State& state) {
    PreviewLoop loop;
    RunPreview(state, loop, [&] { benchmark::DoNotOptimize(BuildFrame(loop.world()).size()); });
}
BENCHMARK(BM_BoardUpdateDuringPreview)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
}  // namespace meadow
