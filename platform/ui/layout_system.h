#pragma once
// The late layout phase, after tweens and before drawing: UI root scales, then anchors, then
// tables and grids that need it, then anchors once more when a table or grid moved anything
// (so rectangles anchored to laid-out children land in the same frame).
// Root scales are also refreshed before input, so this frame's taps see the current screen.

#include <cstdint>
#include <vector>

#include "platform/core/world.h"

namespace meadow {

class UIRect;
class UIRoot;
class LayoutGroup;

class LayoutSystem : public WorldSystem {
public:
    static LayoutSystem& Of(World& world) { return world.System<LayoutSystem>(); }

    void OnInput(World& world) override;
    void OnLateUpdate(World& world) override;

    void RefreshRoots();
    // Resolves every anchored rectangle now, targets before what is anchored to them.
    void ResolveAnchors();
    void RunLayouts(bool& movedAnything);

    void Add(UIRoot& root);
    void Remove(UIRoot& root);
    void Add(UIRect& rect);
    void Remove(UIRect& rect);
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);

private:
    void Resolve(UIRect& rect);

    std::vector<UIRoot*> m_roots;
    std::vector<UIRect*> m_anchored;
    std::vector<LayoutGroup*> m_groups;
    std::vector<std::pair<int, UIRect*>> m_order;  // reused every frame
    std::uint64_t m_pass = 0;
};

}  // namespace meadow
