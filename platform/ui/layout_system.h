#pragma once
// The late layout phase, after tweens and before drawing: UI root scales, then anchors, then
// tables and grids that need it, then anchors once more when a table or grid moved anything
// (so rectangles anchored to laid-out children land in the same frame).
// Root scales are also refreshed before input, so this frame's taps see the current screen, and
// a scene just built is laid out the same way before its first frame.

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
    // A new scene is laid out before its controllers start, so they read the sizes it is drawn at.
    void OnSceneBuilt(World& world) override;

    void RefreshRoots();

    void Add(UIRoot& root);
    void Remove(UIRoot& root);
    void Add(UIRect& rect);
    void Remove(UIRect& rect);
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);

private:
    // Root scales, anchors, tables and grids, and anchors again when a table or grid moved anything.
    void LayOut();
    // Resolves every anchored rectangle, targets before what is anchored to them.
    void ResolveAnchors();
    void Resolve(UIRect& rect);
    void RunLayouts(bool& movedAnything);

    std::vector<UIRoot*> m_roots;
    std::vector<UIRect*> m_anchored;
    std::vector<LayoutGroup*> m_groups;
    std::vector<std::pair<int, UIRect*>> m_order;  // reused every frame
    std::uint64_t m_pass = 0;
};

}  // namespace meadow
