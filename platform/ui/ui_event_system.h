#pragma once
// Taps and presses. Before the frame's updates, a ray from the UI camera through each pointer that
// went down finds the nearest collider (ties: higher draw depth, then the later object). A press
// is a pointer going down over a collider; a tap is a press released over the same collider. Every
// finger taps on its own, so several children can tap at once; a drag belongs to the finger that
// started it. Disabled colliders and inactive objects are never hit. A hit on a collider with no
// handler (an overlay's blocker) still takes the tap, so nothing below sees it.

#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace meadow {

class UIEventSystem : public WorldSystem {
public:
    static UIEventSystem& Of(World& world) { return world.System<UIEventSystem>(); }

    void OnInput(World& world) override;

    // What the primary pointer went down on, while it is held.
    GameObject* pressedObject() const;
    // Pixels the held primary pointer moved this frame.
    Vec2 pointerDelta() const { return m_delta; }
    // The camera of the current (or last) press.
    Camera* eventCamera() const { return m_camera.Get(); }
    // Where the pointer of the event being handled is (of the last one handled, between events).
    Vec2 eventPosition() const { return m_eventPosition; }
    // The object whose collider is under a screen point, as the UI camera sees it.
    GameObject* ObjectAt(World& world, Vec2 screen);

private:
    // A pointer held since it went down (on an object or on nothing).
    struct Press {
        int pointer;
        bool primary;
        Ref<GameObject> object;
        Vec2 lastPosition;
    };
    int HoldsOn(const GameObject* object) const;
    void PointerDown(World& world, const Pointer& pointer);
    void PointerHeldOrUp(World& world, const Pointer& pointer);

    std::vector<Press> m_presses;
    Ref<Camera> m_camera;
    Vec2 m_delta{};
    Vec2 m_eventPosition{};
};

}  // namespace meadow
