#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/drawable.h"

namespace meadow {

void Collider::WorldBounds(Vec3& min, Vec3& max) const {
    const Mat4 m = transform().LocalToWorld();
    const Vec3 h = size * 0.5f;
    min = {1e30f, 1e30f, 1e30f};
    max = {-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                         center.z + ((i & 4) ? h.z : -h.z)};
        const Vec3 w = m.TransformPoint(local);
        min = {std::min(min.x, w.x), std::min(min.y, w.y), std::min(min.z, w.z)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y), std::max(max.z, w.z)};
    }
}

namespace {

int DepthOf(const GameObject& object) {
    int depth = 0;
    for (auto* c : object.GetComponents<Component>())
        if (auto* d = dynamic_cast<Drawable*>(c)) depth = std::max(depth, d->drawDepth());
    return depth;
}

// Slab test of a ray along +z (or any direction) against an axis-aligned box.
bool Intersect(const Ray& ray, Vec3 lo, Vec3 hi, float& distance) {
    float tMin = -1e30f, tMax = 1e30f;
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float a[3] = {lo.x, lo.y, lo.z}, b[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (o[i] < a[i] || o[i] > b[i]) return false;
            continue;
        }
        float t1 = (a[i] - o[i]) / d[i], t2 = (b[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (tMax < 0) return false;
    distance = std::max(tMin, 0.0f);
    return true;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(World& world, const Ray& ray) {
    struct Candidate {
        RaycastHit hit;
        int depth;
        std::uint64_t serial;
    };
    std::vector<Candidate> found;
    for (auto& root : world.roots())
        for (Collider* c : root->GetComponentsInChildren<Collider>()) {
            if (!c->enabled()) continue;
            Vec3 lo, hi;
            c->WorldBounds(lo, hi);
            float distance = 0;
            if (!Intersect(ray, lo, hi, distance)) continue;
            found.push_back({{c, ray.origin + ray.direction * distance, distance}, DepthOf(c->gameObject()),
                             c->gameObject().serial()});
        }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.serial > b.serial;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(f.hit);
    return hits;
}

bool Physics::Raycast(World& world, const Ray& ray, RaycastHit& hit) {
    auto hits = RaycastAll(world, ray);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace meadow
