#pragma once
// World boxes of the registered colliders, recomputed only when something they depend on moved.
// Every query checks the local values of the transforms up each collider's parent chain (shared
// ancestors once) against what the boxes were built from; that costs a few comparisons per
// transform, where rebuilding costs a matrix per transform, so many rays per frame stay cheap.

#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace meadow {

class Collider;
class Transform;

struct WorldBox {
    Vec3 min, max;
};

class BoundsCache {
public:
    // The collider list changed: the next Refresh rebuilds.
    void Invalidate() { m_valid = false; }
    // Boxes parallel to `colliders`, up to date with their transforms and box fields.
    const std::vector<WorldBox>& Refresh(const std::vector<Collider*>& colliders);

private:
    struct Node {
        const Transform* transform;
        const Transform* parent;  // as it was when built
        int parentNode;           // -1 at a root
        Vec3 position, euler, scale;
        Mat4 world;
        unsigned checked;  // pass in which this node was last checked
    };
    struct Entry {
        int node;
        Vec3 center, size;
    };

    bool StillValid(const std::vector<Collider*>& colliders);
    void Rebuild(const std::vector<Collider*>& colliders);
    int NodeFor(const Transform& transform);

    bool m_valid = false;
    unsigned m_pass = 0;
    std::vector<Node> m_nodes;
    std::vector<Entry> m_entries;
    std::vector<WorldBox> m_boxes;
    std::unordered_map<const Transform*, int> m_nodeIndex;
};

}  // namespace meadow
