/*
 * Turns each frame's pointers into press, drag, release and tap calls on the objects under them.
 * OnInput sends a pointer that went down to PointerDown, which records it in m_presses, and any
 * other pointer to PointerHeldOrUp, which looks that record up by pointer id. The record ties
 * later moves to the object first hit, wherever the pointer goes. Counting records per object
 * makes several fingers act as one press.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/ui/layout_system.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

// Each component is asked whether it is active just before its own call, so one that an earlier
// handler disabled is skipped.
template <class F>
void Dispatch(GameObject& object, F&& call) {
    // A copy of the list, so handlers may add or remove components.
    for (Component* c : object.GetComponents<Component>())
        if (auto* target = dynamic_cast<PointerTarget*>(c); target && c->isActiveAndEnabled()) call(*target);
}

}  // namespace

GameObject* UIEventSystem::pressedObject() const {
    for (const Press& press : m_presses)
        if (press.primary) return press.object.Get();
    return nullptr;
}

int UIEventSystem::HoldsOn(const GameObject* object) const {
    return static_cast<int>(
        std::count_if(m_presses.begin(), m_presses.end(), [object](const Press& p) { return p.object.Get() == object; }));
}

GameObject* UIEventSystem::ObjectAt(World& world, Vec2 screen) {
    Camera* camera = Camera::ForLayer(world, kUILayer);
    m_camera = camera;
    if (!camera) return nullptr;
    // A hit on a layer the camera does not render is passed over rather than blocking, so the
    // first rendered hit in the returned order wins.
    for (const RaycastHit& hit : Physics::RaycastAll(world, camera->ScreenPointToRay(screen))) {
        GameObject& object = hit.collider->gameObject();
        if (camera->RendersLayer(object.layer())) return &object;
    }
    return nullptr;
}

void UIEventSystem::OnInput(World& world) {
    const Input& input = world.input();
    // Cleared each frame, so pointerDelta is zero unless a held primary pointer reports a move
    // below.
    m_delta = {};
    bool laidOut = false;
    // A copy: handlers may queue input or load scenes, never change this frame's pointers.
    const std::vector<Pointer> pointers = input.pointers();
    for (const Pointer& pointer : pointers) {
        if (pointer.down) {
            // Done before the first ray of the frame and not repeated for further pointers; frames
            // without a new press skip it.
            if (!laidOut) LayoutSystem::Of(world).RefreshRoots();
            laidOut = true;
            PointerDown(world, pointer);
        } else {
            PointerHeldOrUp(world, pointer);
        }
    }
}

void UIEventSystem::PointerDown(World& world, const Pointer& pointer) {
    GameObject* hit = ObjectAt(world, pointer.position);
    if (auto* entry = world.FindSystem<TextEntry>()) entry->OnPointerDown(hit);
    // Recorded even when nothing was hit, and before HoldsOn counts, so the first finger on an
    // object gives 1 and a second gives 2.
    m_presses.push_back({pointer.id, pointer.primary, hit, pointer.position});
    m_eventPosition = pointer.position;
    // An object held by several fingers is pressed once, by the first.
    if (hit && HoldsOn(hit) == 1) Dispatch(*hit, [](PointerTarget& t) { t.OnPointerPress(true); });
}

void UIEventSystem::PointerHeldOrUp(World& world, const Pointer& pointer) {
    const auto at = std::find_if(m_presses.begin(), m_presses.end(), [&](const Press& p) { return p.pointer == pointer.id; });
    // A pointer with no recorded press has nothing to drag or release.
    if (at == m_presses.end()) return;
    Press& press = *at;
    GameObject* pressed = press.object.Get();
    // Worked out before lastPosition moves on: from (100, 50) to (103, 48) the drag is (3, -2).
    const Vec2 delta = pointer.position - press.lastPosition;
    press.lastPosition = pointer.position;
    // Erased before the null check, so a press on nothing or on a destroyed object still ends, and
    // before HoldsOn, so the last finger counts 0.
    if (pointer.up) m_presses.erase(at);  // `press` is gone from here on
    if (!pressed) return;

    m_eventPosition = pointer.position;
    if (pointer.primary) m_delta = delta;
    if (delta.x != 0 || delta.y != 0) Dispatch(*pressed, [delta](PointerTarget& t) { t.OnPointerDrag(delta); });
    if (!pointer.up) return;
    // An object held by several fingers is released once, by the last.
    if (HoldsOn(pressed) == 0) Dispatch(*pressed, [](PointerTarget& t) { t.OnPointerPress(false); });
    // Casts a fresh ray where the pointer came up; sliding off the object before lifting gives a
    // release but no tap.
    if (ObjectAt(world, pointer.position) == pressed) Dispatch(*pressed, [](PointerTarget& t) { t.OnPointerTap(); });
}

}  // namespace meadow
