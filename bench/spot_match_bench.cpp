// A frame of the card-spotting match of four players on hard cards while a right answer plays:
// the shared picture zooming on both cards, the answered card moving onto the centre and the
// centre and strips redrawn. The world's update and the software render of the whole screen at
// 1280 x 720, and the update alone. Only the frames of right answers are timed: claiming the next
// one (and a new match when this one is over) is done with the clock stopped.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/suites.h"
#include "frame/settings.h"
#include "memory/match/answer_screen.h"
#include "memory/match/card_deal.h"
#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/io/resources.h"
#include "platform/render/draw_collector.h"
#include "platform/testing/driver.h"

namespace meadow {
namespace {

constexpr double kStep = 1.0 / 60;
// From the tap on the centre card's back until four players' faces have faded in.
constexpr double kOpeningSeconds = 0.1 + 1.7 * 4 + 0.5 + 2.3 + 1.0 + 0.1;

AnswerScript& MatchOn(testing::Driver& d) { return *d.Find("InGameScreen")->GetComponent<AnswerScript>(); }

void NewMatch(testing::Driver& d) {
    Settings& settings = Settings::get();
    settings.arrOfPlayers = {"Red", "Green", "Blue", "Yellow"};
    settings.iDiffiCutltyLevel(3);
    settings.iCardPerPlayer(7);
    d.world().LoadSceneNow("InGameScreen");
    d.Advance(0.3);
    d.Tap("Answer/Card/Back");
    d.Advance(kOpeningSeconds);
}

std::vector<std::string> ItemsOf(const AnswerScript::CardList& pile) {
    return pile.empty() ? std::vector<std::string>{} : pile.front()->Objects().value_or(std::vector<std::string>{});
}

// A right answer under way: taps are off from the tap on the shared picture until they return
// (the wait for the podium after the third finisher is not one).
bool RightAnswerUnderWay(testing::Driver& d) {
    const AnswerScript& match = MatchOn(d);
    return !match.isTouchEnable && !match.selectedUser && (match.iPodiumPos < 3 || d.Find("MovingCard"));
}

// The next player with cards claims the turn and taps the picture their card shares with the centre.
void StartRightAnswer(testing::Driver& d, int& turn) {
    AnswerScript* match = &MatchOn(d);
    if (match->iPodiumPos >= 3 || d.IsActive("PodiumScreen")) {
        NewMatch(d);
        match = &MatchOn(d);
    }
    for (int tries = 0; tries < 4; ++tries, ++turn) {
        const int seat = turn % 4;
        const auto mine = ItemsOf(match->DicCardForUser[PileKey(seat)]);
        if (mine.empty()) continue;
        const auto centre = ItemsOf(match->DicCardForUser[kAnswerPile]);
        const auto shared = std::find_first_of(mine.begin(), mine.end(), centre.begin(), centre.end());
        if (shared == mine.end()) continue;
        d.Tap(PileKey(seat) + "/Card/Face");
        for (const char* table : {"Left_Table/", "Right_Table/"})
            if (d.Find(table + *shared)) d.Tap(table + *shared);
        ++turn;
        return;
    }
}

void BM_SpotMatchFrameDuringARightAnswer(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterMemorySuite});
    NewMatch(d);
    World& world = d.world();
    const AssetLookup assets = AssetsOf(Resources::Shared());
    TtfFonts fonts(FindAndika(assets.fontFolder));
    SoftwareCanvas canvas(1280, 720, assets, fonts);
    int turn = 0;
    for (auto _ : state) {
        if (!RightAnswerUnderWay(d)) {
            state.PauseTiming();
            StartRightAnswer(d, turn);
            state.ResumeTiming();
        }
        world.Step(kStep);
        canvas.Draw(BuildFrame(world));
        benchmark::DoNotOptimize(canvas.drawnLastFrame());
    }
}
BENCHMARK(BM_SpotMatchFrameDuringARightAnswer)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_SpotMatchUpdateDuringARightAnswer(benchmark::State& state) {
    testing::Driver d({.registerScenes = RegisterMemorySuite});
    NewMatch(d);
    World& world = d.world();
    int turn = 0;
    for (auto _ : state) {
        if (!RightAnswerUnderWay(d)) {
            state.PauseTiming();
            StartRightAnswer(d, turn);
            state.ResumeTiming();
        }
        world.Step(kStep);
        benchmark::DoNotOptimize(BuildFrame(world).size());
    }
}
BENCHMARK(BM_SpotMatchUpdateDuringARightAnswer)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
}  // namespace meadow
