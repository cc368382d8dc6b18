// One frame of update for a busy screen: 2,000 widgets, 100 running tweens and 50 timed sequences.

#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_scale.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

// Adds nothing to Component; it is there to host the routines, as StartRoutine is called on a
// component.
class Pulse : public Component {};

// Never finishes by itself, so the number of routines holds while frames are timed. Alpha 1 is
// above 0.5 and drops to 0.4; 0.4 goes back to 1.
Routine Blink(Sprite* sprite) {
    for (;;) {
        co_await Wait(0.25f);
        sprite->SetAlpha(sprite->alpha() > 0.5f ? 0.4f : 1.0f);
        co_await NextFrame();
    }
}

void BuildBusyScreen(World& world) {
    GameObject& ui = MakeUIRoot(world, "UIRoot").gameObject();
    Pulse* host = ui.AddComponent<Pulse>();
    for (int row = 0; row < 40; ++row) {
        GameObject& strip = ui.AddChild("Row" + std::to_string(row));
        for (int i = 0; i < 50; ++i) {
            GameObject& cell = strip.AddChild("Cell" + std::to_string(i));
            cell.transform().SetLocalPosition({i * 20.0f - 500, row * 16.0f - 320, 0});
            auto* sprite = cell.AddComponent<Sprite>();
            sprite->SetSpriteName("Letter_Button_Bg_1");
            sprite->SetDimensions(18, 14);
            // Runs from 0 to 1999: multiples of 20 give 100 tweens, and 1, 41 and so on up to 1961
            // give 50 routines, never on a cell with a tween.
            const int n = row * 50 + i;
            if (n % 20 == 0) {
                auto* t = TweenScale::Begin(cell, 0.8f, {1.2f, 1.2f, 1});
                // Ping-pong keeps the tween running however many frames are measured.
                t->style = Tweener::Style::PingPong;
            }
            if (n % 40 == 1) host->StartRoutine(Blink(sprite));
        }
    }
}

void BM_FrameUpdate(benchmark::State& state) {
    World world;
    BuildBusyScreen(world);
    // One untimed step comes first, so first-frame work stays out of the figures.
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(world.objectCount());
    state.counters["routines"] = static_cast<double>(world.routines().Count());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace meadow
