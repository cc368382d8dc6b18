// A write screen's load: 150 colliders under a scaled UI tree, 60 checkpoint probes casting the
// pointer's ray every frame, and the trigger pass.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace meadow {
namespace {

constexpr int kColliders = 150;
constexpr int kProbes = 60;

// The camera and moving pointers are borrowed from world, so they are good only while this object
// lives.
struct WriteScreen {
    World world;
    Camera* camera = nullptr;
    GameObject* moving = nullptr;

    explicit WriteScreen(int triggers) {
        world.SetScreenSize({1280, 720});
        camera = world.CreateObject("camera").AddComponent<Camera>();
        GameObject& ui = world.CreateObject("ui");
        // One panel unit is 1/360 of a world unit, so a dot 30 wide gets a box about 0.083 wide.
        ui.transform().SetLocalScale({1.0f / 360, 1.0f / 360, 1});
        GameObject& panel = ui.AddChild("panel");
        for (int g = 0; g < 10; ++g) {
            GameObject& group = panel.AddChild("group" + std::to_string(g));
            // The columns stand from x = -500 to 400, and in each the 15 dots run from y = -300 to
            // 260.
            group.transform().SetLocalPosition({-500.0f + 100 * g, 0, 0});
            for (int i = 0; i < kColliders / 10; ++i) {
                GameObject& dot = group.AddChild("dot" + std::to_string(g * 100 + i));
                dot.transform().SetLocalPosition({0, -300.0f + 40 * i, 0});
                auto* c = dot.AddComponent<Collider>();
                c->size = {30, 30, 0};
                // The index runs from 0 to 149 across the groups: with triggers = 60, groups 0 to
                // 3 become triggers and the other 90 dots stay solid.
                c->isTrigger = g * (kColliders / 10) + i < triggers;
            }
        }
        moving = &panel.AddChild("finger");
        moving->AddComponent<Collider>()->size = {40, 40, 0};
    }

    int CastProbes() {
        int hits = 0;
        // The ray goes through the middle of the 1280x720 screen and is made once, so the loop's
        // cost is the casts alone. The hit count is returned to give the caller a result to keep
        // alive.
        const Ray ray = camera->ScreenPointToRay({640, 360});
        for (int p = 0; p < kProbes; ++p) {
            RaycastHit hit;
            hits += Physics::Raycast(world, ray, hit) ? 1 : 0;
        }
        return hits;
    }
};

void BM_ProbesStillScene(benchmark::State& state) {
    WriteScreen screen(0);
    for (auto _ : state) benchmark::DoNotOptimize(screen.CastProbes());
}
BENCHMARK(BM_ProbesStillScene);

// Something moves every frame, so the boxes are rebuilt once per frame.
void BM_ProbesWhileAnObjectMoves(benchmark::State& state) {
    WriteScreen screen(0);
    float x = 0;
    for (auto _ : state) {
        screen.moving->transform().SetLocalPosition({x += 0.5f, 0, 0});
        benchmark::DoNotOptimize(screen.CastProbes());
    }
}
BENCHMARK(BM_ProbesWhileAnObjectMoves);

// The same rays walking the scene and computing each box per ray, as before the registry.
void BM_ProbesWalkingTheScene(benchmark::State& state) {
    WriteScreen screen(0);
    for (auto _ : state) {
        int hits = 0;
        const Ray ray = screen.camera->ScreenPointToRay({640, 360});
        for (int p = 0; p < kProbes; ++p)
            for (auto& root : screen.world.roots())
                for (Collider* c : root->GetComponentsInChildren<Collider>()) {
                    Vec3 lo, hi;
                    c->WorldBounds(lo, hi);
                    // Only x and y are compared, edges included. Each box under the ray adds one,
                    // so a single probe can count several hits, where CastProbes counts at most
                    // one.
                    hits += (ray.origin.x >= lo.x && ray.origin.x <= hi.x && ray.origin.y >= lo.y &&
                             ray.origin.y <= hi.y);
                }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ProbesWalkingTheScene);

void BM_TriggerPass(benchmark::State& state) {
    WriteScreen screen(static_cast<int>(state.range(0)));
    auto& physics = screen.world.System<PhysicsSystem>();
    float x = 0;
    for (auto _ : state) {
        // The finger moves 3 units a frame and jumps back to -500 after passing 500 (498, 501,
        // -500), so it keeps sweeping over the columns and its overlaps change. At y = 0 it
        // crosses the dots at -20 and 20.
        screen.moving->transform().SetLocalPosition({x = x > 500 ? -500 : x + 3, 0, 0});
        // The pass is called directly, which leaves the rest of a world step out of the timing.
        physics.OnPhysics(screen.world);
    }
}
BENCHMARK(BM_TriggerPass)->Arg(1)->Arg(60)->Arg(150);

}  // namespace
}  // namespace meadow
