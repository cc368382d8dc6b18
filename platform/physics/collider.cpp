/*
 * Computes a collider's world box and ties its registration with the physics system to enabling
 * and disabling. The box is the axis-aligned hull of the eight transformed corners.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/physics_system.h"

namespace meadow {

void Collider::WorldBounds(Vec3& min, Vec3& max) const { WorldBounds(transform().LocalToWorld(), min, max); }

void Collider::WorldBounds(const Mat4& m, Vec3& min, Vec3& max) const {
    const Vec3 h = size * 0.5f;
    // Inverted start values let the first corner replace both bounds.
    min = {1e30f, 1e30f, 1e30f};
    max = {-1e30f, -1e30f, -1e30f};
    // Each bit of i picks a side on one axis: i = 5 is binary 101, so +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                         center.z + ((i & 4) ? h.z : -h.z)};
        const Vec3 w = m.TransformPoint(local);
        min = {std::min(min.x, w.x), std::min(min.y, w.y), std::min(min.z, w.z)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y), std::max(max.z, w.z)};
    }
}

void Collider::OnEnable() { gameObject().world().System<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
    // Without a physics system there is nothing to leave.
    if (auto* physics = gameObject().world().FindSystem<PhysicsSystem>()) physics->Unregister(*this);
}

}  // namespace meadow
