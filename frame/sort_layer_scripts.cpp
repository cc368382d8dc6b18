/*
 * Moves renderers to one named sorting layer when a component starts. Both scripts share a single
 * template and differ only in the renderer type they pass to it.
 */
#include "frame/sort_layer_scripts.h"

#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace meadow {
namespace {

constexpr const char* kForeground = "foreground";
constexpr int kOwnRendererOrder = 10;

template <class Renderer>
void MoveToForeground(GameObject& object, int sortingOrder) {
    if (auto* own = object.GetComponent<Renderer>()) {
        own->sortingLayerName = kForeground;
        own->sortingOrder = kOwnRendererOrder;
    }
    // The object's own renderer is in this list too, so it ends with sortingOrder and not with
    // kOwnRendererOrder.
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        renderer->sortingLayerName = kForeground;
        renderer->sortingOrder = sortingOrder;
    }
}

}  // namespace

void LineRendererSortLayerScript::Start() { MoveToForeground<LineRenderer>(gameObject(), iSortingOrder); }

void ParticleSortLayerScript::Start() { MoveToForeground<ParticleSystem>(gameObject(), iSortingOrder); }

}  // namespace meadow
