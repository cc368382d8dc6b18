#pragma once
// Taps and presses. Before the frame's updates, a ray from the UI camera through the primary
// pointer finds the nearest collider (ties: higher draw depth, then the later object). A press
// is the pointer going down over a collider; a tap is a press released over the same collider.
// Disabled colliders and inactive objects are never hit. A hit on a collider with no handler
// (an overlay's blocker) still takes the tap, so nothing below sees it.

#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace meadow {

class UIEventSystem : public WorldSystem {
public:
    static UIEventSystem& Of(World& world) { return world.System<UIEventSystem>(); }

    void OnInput(World& world) override;

    // What the pointer went down on, while it is held.
    GameObject* pressedObject() const { return m_pressed.Get(); }
    // Pixels the held pointer moved this frame.
    Vec2 pointerDelta() const { return m_delta; }
    // The camera of the current (or last) press.
    Camera* eventCamera() const { return m_camera.Get(); }
    // The object whose collider is under a screen point, as the UI camera sees it.
    GameObject* ObjectAt(World& world, Vec2 screen);

private:
    Ref<GameObject> m_pressed;
    Ref<Camera> m_camera;
    Vec2 m_lastPosition{};
    Vec2 m_delta{};
};

}  // namespace meadow
