#include "platform/ui/ui_event_system.h"

#include "platform/physics/collider.h"
#include "platform/ui/layout_system.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

template <class F>
void Dispatch(GameObject& object, F&& call) {
    // A copy of the list, so handlers may add or remove components.
    for (Component* c : object.GetComponents<Component>())
        if (auto* target = dynamic_cast<PointerTarget*>(c); target && c->isActiveAndEnabled()) call(*target);
}

}  // namespace

GameObject* UIEventSystem::ObjectAt(World& world, Vec2 screen) {
    Camera* camera = Camera::ForLayer(world, kUILayer);
    m_camera = camera;
    if (!camera) return nullptr;
    for (const RaycastHit& hit : Physics::RaycastAll(world, camera->ScreenPointToRay(screen))) {
        GameObject& object = hit.collider->gameObject();
        if (camera->RendersLayer(object.layer())) return &object;
    }
    return nullptr;
}

void UIEventSystem::OnInput(World& world) {
    const Input& input = world.input();
    const Vec2 position = input.pointerPosition();
    m_delta = {};

    if (input.GetPointerDown()) {
        LayoutSystem::Of(world).RefreshRoots();
        GameObject* hit = ObjectAt(world, position);
        if (auto* entry = world.FindSystem<TextEntry>()) entry->OnPointerDown(hit);
        m_pressed = hit;
        m_lastPosition = position;
        if (hit) Dispatch(*hit, [](PointerTarget& t) { t.OnPointerPress(true); });
        return;
    }

    GameObject* pressed = m_pressed.Get();
    if (!pressed) return;
    if (input.GetPointer() || input.GetPointerUp()) {
        m_delta = position - m_lastPosition;
        m_lastPosition = position;
        if (m_delta.x != 0 || m_delta.y != 0) {
            const Vec2 delta = m_delta;
            Dispatch(*pressed, [delta](PointerTarget& t) { t.OnPointerDrag(delta); });
        }
    }
    if (input.GetPointerUp()) {
        m_pressed = nullptr;
        Dispatch(*pressed, [](PointerTarget& t) { t.OnPointerPress(false); });
        if (ObjectAt(world, position) == pressed) Dispatch(*pressed, [](PointerTarget& t) { t.OnPointerTap(); });
    }
}

}  // namespace meadow
