#pragma once
// The base of Table and Grid: lays out the active children of its object. It does so when
// enabled, when a child is added, removed, shown or hidden, and on request: Reposition() at
// once, MarkForReposition() in this frame's layout phase.

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/pivot.h"

namespace meadow {

class LayoutGroup : public Component {
public:
    enum class Sorting { None, Alphabetic };

    Sorting sorting = Sorting::None;
    // Which point of the laid-out block sits on the object's origin.
    Pivot pivot = Pivot::TopLeft;

    void Reposition();
    void MarkForReposition() { m_dirty = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // `children` are the active children in layout order.
    virtual void Arrange(const std::vector<Transform*>& children) = 0;

private:
    friend class LayoutSystem;
    // True when asked, or when the set of active children changed since the last layout.
    bool NeedsReposition() const;
    std::uint64_t ChildSignature() const;

    std::vector<Transform*> m_children;  // reused
    std::uint64_t m_signature = 0;
    bool m_dirty = true;
};

}  // namespace meadow
