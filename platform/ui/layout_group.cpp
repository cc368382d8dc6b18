/*
 * Keeps the group registered with the world's LayoutSystem while enabled, and lays out the shown
 * children when asked. Reposition gathers them, sorts them if wanted, leaves the placing to the
 * subclass's Arrange, and then stores a signature of the children. NeedsReposition compares that
 * signature with a fresh one to notice changes nobody announced.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/layout_system.h"

namespace meadow {

void LayoutGroup::OnEnable() {
    // Forces a layout after enabling even if the children's signature is still the same.
    m_dirty = true;
    LayoutSystem::Of(gameObject().world()).Add(*this);
}

void LayoutGroup::OnDisable() { LayoutSystem::Of(gameObject().world()).Remove(*this); }

std::uint64_t LayoutGroup::ChildSignature() const {
    // FNV-1a over the identity and shown state of each child, in order.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    for (const auto& child : gameObject().children()) {
        mix(child->serial());
        mix(child->activeSelf() && !child->destroyRequested() ? 1 : 2);
    }
    return hash;
}

bool LayoutGroup::NeedsReposition() const { return m_dirty || ChildSignature() != m_signature; }

void LayoutGroup::Reposition() {
    m_children.clear();
    for (const auto& child : gameObject().children())
        if (child->activeSelf() && !child->destroyRequested()) m_children.push_back(&child->transform());
    // The sort is stable, so children of equal name keep their hierarchy order.
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(m_children.begin(), m_children.end(),
                         [](Transform* a, Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
    Arrange(m_children);
    // Covers all children in hierarchy order, not the sorted list, and leaves names out: renaming
    // a child under alphabetic sorting needs MarkForReposition.
    m_signature = ChildSignature();
    m_dirty = false;
}

}  // namespace meadow
