/*
 * Checks that two scripts move what they find on their object to the "foreground" layer when the
 * world steps. The line script covers a child's renderer too and applies the order it was given,
 * while the particle script passes over inactive children.
 */
#include "frame/sort_layer_scripts.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace meadow {
namespace {

TEST(LineRendererSortLayerScript, AStrokeAddedAtRunTimeDrawsInTheForegroundFromItsFirstFrame) {
    World world;
    GameObject& stroke = world.CreateObject("Stroke");
    auto* line = stroke.AddComponent<LineRenderer>();
    auto* inner = stroke.AddChild("Shadow").AddComponent<LineRenderer>();
    stroke.AddComponent<LineRendererSortLayerScript>()->iSortingOrder = 1;
    // Adding the script changes nothing by itself; the layer is set during the step that follows.
    EXPECT_EQ(line->sortingLayerName, "Default");
    world.Step(1.0 / 60);
    for (LineRenderer* renderer : {line, inner}) {
        EXPECT_EQ(renderer->sortingLayerName, "foreground");
        EXPECT_EQ(renderer->sortingOrder, 1);
    }
}

TEST(ParticleSortLayerScript, EffectsOfTheObjectAndItsActiveChildren) {
    World world;
    GameObject& burst = world.CreateObject("fx_stars");
    auto* own = burst.AddComponent<ParticleSystem>();
    GameObject& hidden = burst.AddChild("Hidden");
    auto* asleep = hidden.AddComponent<ParticleSystem>();
    // Switched off before the first step, so the script passes this child by and its system keeps
    // the "Default" layer.
    hidden.SetActive(false);
    burst.AddComponent<ParticleSortLayerScript>();
    world.Step(1.0 / 60);
    EXPECT_EQ(own->sortingLayerName, "foreground");
    EXPECT_EQ(own->sortingOrder, 10);
    EXPECT_EQ(asleep->sortingLayerName, "Default");
}

}  // namespace
}  // namespace meadow
