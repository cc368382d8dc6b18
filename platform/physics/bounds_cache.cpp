/*
 * Keeps one world box per collider and rebuilds them all when any input has changed. Each
 * collider's entry points to a node for its transform, and nodes link to their parents by index,
 * so colliders under one ancestor share its node and matrix. Refresh compares these stored copies
 * with the live values and keeps the boxes if all match.
 */
#include "platform/physics/bounds_cache.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace meadow {

const std::vector<WorldBox>& BoundsCache::Refresh(const std::vector<Collider*>& colliders) {
    // The flag is tested first because StillValid pairs colliders and entries by index, which
    // holds only while the list is unchanged since the last rebuild.
    if (!m_valid || !StillValid(colliders)) Rebuild(colliders);
    return m_boxes;
}

bool BoundsCache::StillValid(const std::vector<Collider*>& colliders) {
    // A new pass number unmarks every node at once, without a loop to reset them.
    ++m_pass;
    for (size_t i = 0; i < colliders.size(); ++i) {
        const Collider& c = *colliders[i];
        const Entry& e = m_entries[i];
        if (!(c.center == e.center) || !(c.size == e.size)) return false;
        // Walk up from the collider's own (live) transform. A node is only read after its child's
        // parent link matched, so every transform read here is a live one.
        for (int n = e.node; n >= 0 && m_nodes[static_cast<size_t>(n)].checked != m_pass;) {
            Node& node = m_nodes[static_cast<size_t>(n)];
            const Transform& t = *node.transform;
            if (t.parent() != node.parent || !(t.localPosition() == node.position) ||
                !(t.localEulerAngles() == node.euler) || !(t.localScale() == node.scale))
                return false;
            // The next collider's walk stops at a node marked in this pass, since its ancestors
            // are checked in the same climb.
            node.checked = m_pass;
            n = node.parentNode;
        }
    }
    return true;
}

// Returns the index of the transform's node, creating its ancestors' nodes first so that the
// parent's world matrix is ready to multiply.
int BoundsCache::NodeFor(const Transform& transform) {
    if (auto it = m_nodeIndex.find(&transform); it != m_nodeIndex.end()) return it->second;
    const Transform* parent = transform.parent();
    const int parentNode = parent ? NodeFor(*parent) : -1;
    Node node{&transform, parent, parentNode, transform.localPosition(), transform.localEulerAngles(),
              transform.localScale(), transform.LocalMatrix(), m_pass};
    // Until here node.world holds just the local matrix; a root's stays so.
    if (parentNode >= 0) node.world = m_nodes[static_cast<size_t>(parentNode)].world * node.world;
    m_nodes.push_back(node);
    const int index = static_cast<int>(m_nodes.size()) - 1;
    m_nodeIndex.emplace(&transform, index);
    return index;
}

void BoundsCache::Rebuild(const std::vector<Collider*>& colliders) {
    m_nodes.clear();
    m_nodeIndex.clear();
    m_entries.clear();
    m_boxes.clear();
    for (Collider* c : colliders) {
        const int node = NodeFor(c->transform());
        m_entries.push_back({node, c->center, c->size});
        WorldBox box;
        c->WorldBounds(m_nodes[static_cast<size_t>(node)].world, box.min, box.max);
        m_boxes.push_back(box);
    }
    m_valid = true;
}

}  // namespace meadow
