#pragma once
// Box colliders: what taps, rays and trigger overlaps see. Sizes are in the object's local units.
// A collider takes part in physics while it is enabled on an active object: it registers with the
// world's PhysicsSystem on enable and leaves it (ending its overlaps) on disable or destroy.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace meadow {

class World;

class Collider : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 0};
    bool isTrigger = false;

    // The world-space box (axis-aligned; rotation is ignored, as UI colliders are never turned).
    void WorldBounds(Vec3& min, Vec3& max) const;
    // The same for a given local-to-world matrix (lets the physics system reuse its matrices).
    void WorldBounds(const Mat4& localToWorld, Vec3& min, Vec3& max) const;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsSystem;
    int m_physicsSlot = -1;         // index in the system's list while registered
    std::uint64_t m_physicsId = 0;  // registration order, a stable key for overlap pairs
};

using BoxCollider = Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

namespace Physics {
// The nearest enabled collider on an active object along the ray. Ties go to the higher widget
// depth, then to the later object.
bool Raycast(World& world, const Ray& ray, RaycastHit& hit);
// Every collider the ray passes, nearest first, ties ordered as above.
std::vector<RaycastHit> RaycastAll(World& world, const Ray& ray);
}  // namespace Physics

}  // namespace meadow
