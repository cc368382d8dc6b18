#include "platform/ui/layout_system.h"

#include <algorithm>
#include <optional>

#include "platform/ui/layout_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

int HierarchyDepth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* p = object.parentObject(); p; p = p->parentObject()) ++depth;
    return depth;
}

struct Sides {
    float left, bottom, right, top;
};

bool IsAncestorOrSelf(const Transform* ancestor, const Transform* of) {
    for (const Transform* t = of; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// The matrix from `from`'s local space into `space`'s (nullptr: the world's), worked out below
// their lowest common ancestor: what lies above both (the card a label sits on turning, the
// screen's scale) does not enter, so it neither moves the result nor rounds it differently from
// one frame to the next. None when the way down into `space` flattens it.
std::optional<Mat4> LocalToSpace(const Transform& from, const Transform* space) {
    Mat4 up;
    const Transform* common = &from;
    for (; common && !IsAncestorOrSelf(common, space); common = common->parent()) up = common->LocalMatrix() * up;
    Mat4 down;
    for (const Transform* t = space; t != common; t = t->parent()) down = t->LocalMatrix() * down;
    if (down.Determinant() == 0) return std::nullopt;
    return down.Inverse() * up;
}

}  // namespace

void LayoutSystem::OnInput(World&) { RefreshRoots(); }

void LayoutSystem::OnLateUpdate(World&) { LayOut(); }

void LayoutSystem::OnSceneBuilt(World&) { LayOut(); }

void LayoutSystem::LayOut() {
    RefreshRoots();
    ResolveAnchors();
    bool moved = false;
    RunLayouts(moved);
    if (moved) ResolveAnchors();
}

void LayoutSystem::RefreshRoots() {
    for (UIRoot* root : m_roots) root->UpdateScale();
}

void LayoutSystem::ResolveAnchors() {
    ++m_pass;
    // Forget rectangles that lost their anchors or were switched off before they were enabled.
    std::size_t kept = 0;
    for (UIRect* rect : m_anchored) {
        if (rect->isAnchored() && rect->isActiveAndEnabled())
            m_anchored[kept++] = rect;
        else
            rect->m_registered = false;
    }
    m_anchored.resize(kept);
    // Parents before children, so a child is placed in its parent's final space.
    m_order.clear();
    for (UIRect* rect : m_anchored) m_order.emplace_back(HierarchyDepth(rect->gameObject()), rect);
    std::sort(m_order.begin(), m_order.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->gameObject().serial() < b.second->gameObject().serial();
    });
    for (auto& [depth, rect] : m_order) Resolve(*rect);
}

void LayoutSystem::Resolve(UIRect& rect) {
    if (rect.m_anchorPass == m_pass || rect.m_resolving) return;
    rect.m_resolving = true;
    rect.m_anchorPass = m_pass;
    const Transform* space = rect.AnchorSpace();

    // The target's rectangle in the anchored rectangle's space; a target that is neither a
    // rectangle nor a root is a point.
    GameObject* lastTarget = nullptr;
    std::optional<Sides> target;
    auto sidesOf = [&](GameObject* object) -> const std::optional<Sides>& {
        if (object == lastTarget) return target;
        lastTarget = object;
        Vec3 corners[4] = {};
        if (auto* other = object->GetComponent<UIRect>()) {
            if (other->isAnchored() && other->isActiveAndEnabled()) Resolve(*other);
            other->GetLocalCorners(corners);
        } else if (auto* root = object->GetComponent<UIRoot>()) {
            const Rect r = root->localRect();
            corners[0] = {r.x, r.y, 0};
            corners[1] = {r.x, r.y + r.height, 0};
            corners[2] = {r.x + r.width, r.y + r.height, 0};
            corners[3] = {r.x + r.width, r.y, 0};
        }
        target.reset();
        const std::optional<Mat4> toSpace = LocalToSpace(object->transform(), space);
        if (!toSpace) return target;
        target = Sides{1e30f, 1e30f, -1e30f, -1e30f};
        for (const Vec3& c : corners) {
            const Vec3 local = toSpace->TransformPoint(c);
            target->left = std::min(target->left, local.x);
            target->right = std::max(target->right, local.x);
            target->bottom = std::min(target->bottom, local.y);
            target->top = std::max(target->top, local.y);
        }
        return target;
    };
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };

    Sides s{};
    rect.CurrentSides(s.left, s.bottom, s.right, s.top);
    // A side whose target cannot be seen from the rectangle's space (flattened by a scale of 0,
    // as a card half-way through its turn) leaves the rectangle as it is until it can.
    bool placeable = true;
    auto place = [&](const AnchorSide& anchor, bool horizontal, float& side) {
        GameObject* t = anchor.target();
        if (!t) return;
        const std::optional<Sides>& ts = sidesOf(t);
        if (!ts) {
            placeable = false;
            return;
        }
        side = horizontal ? lerp(ts->left, ts->right, anchor.relative) : lerp(ts->bottom, ts->top, anchor.relative);
        side += anchor.absolute;
    };
    place(rect.leftAnchor, true, s.left);
    place(rect.rightAnchor, true, s.right);
    place(rect.bottomAnchor, false, s.bottom);
    place(rect.topAnchor, false, s.top);
    if (placeable) rect.ApplyAnchoredSides(s.left, s.bottom, s.right, s.top);
    rect.m_resolving = false;
}

void LayoutSystem::RunLayouts(bool& movedAnything) {
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        LayoutGroup* group = m_groups[i];
        if (!group->NeedsReposition()) continue;
        group->Reposition();
        movedAnything = true;
    }
}

void LayoutSystem::Add(UIRoot& root) {
    if (std::find(m_roots.begin(), m_roots.end(), &root) == m_roots.end()) m_roots.push_back(&root);
}
void LayoutSystem::Remove(UIRoot& root) { Erase(m_roots, &root); }
void LayoutSystem::Add(UIRect& rect) { m_anchored.push_back(&rect); }
void LayoutSystem::Remove(UIRect& rect) { Erase(m_anchored, &rect); }
void LayoutSystem::Add(LayoutGroup& group) {
    if (std::find(m_groups.begin(), m_groups.end(), &group) == m_groups.end()) m_groups.push_back(&group);
}
void LayoutSystem::Remove(LayoutGroup& group) { Erase(m_groups, &group); }

}  // namespace meadow
