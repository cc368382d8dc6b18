#include "platform/ui/layout_system.h"

#include <algorithm>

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

}  // namespace

void LayoutSystem::OnInput(World&) { RefreshRoots(); }

void LayoutSystem::OnLateUpdate(World&) {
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

    const Transform* space = rect.AnchorSpace();
    const Mat4 toSpace = space ? space->WorldToLocal() : Mat4::Identity();

    // The target's rectangle in the anchored rectangle's space; a target that is neither a
    // rectangle nor a root is a point.
    GameObject* lastTarget = nullptr;
    Sides target{};
    auto sidesOf = [&](GameObject* object) -> const Sides& {
        if (object == lastTarget) return target;
        lastTarget = object;
        Vec3 corners[4];
        if (auto* other = object->GetComponent<UIRect>()) {
            if (other->isAnchored() && other->isActiveAndEnabled()) Resolve(*other);
            other->GetWorldCorners(corners);
        } else if (auto* root = object->GetComponent<UIRoot>()) {
            root->GetWorldCorners(corners);
        } else {
            const Vec3 p = object->transform().position();
            for (Vec3& c : corners) c = p;
        }
        target = {1e30f, 1e30f, -1e30f, -1e30f};
        for (const Vec3& c : corners) {
            const Vec3 local = toSpace.TransformPoint(c);
            target.left = std::min(target.left, local.x);
            target.right = std::max(target.right, local.x);
            target.bottom = std::min(target.bottom, local.y);
            target.top = std::max(target.top, local.y);
        }
        return target;
    };
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };

    Sides s{};
    rect.CurrentSides(s.left, s.bottom, s.right, s.top);
    if (GameObject* t = rect.leftAnchor.target()) {
        const Sides& ts = sidesOf(t);
        s.left = lerp(ts.left, ts.right, rect.leftAnchor.relative) + rect.leftAnchor.absolute;
    }
    if (GameObject* t = rect.rightAnchor.target()) {
        const Sides& ts = sidesOf(t);
        s.right = lerp(ts.left, ts.right, rect.rightAnchor.relative) + rect.rightAnchor.absolute;
    }
    if (GameObject* t = rect.bottomAnchor.target()) {
        const Sides& ts = sidesOf(t);
        s.bottom = lerp(ts.bottom, ts.top, rect.bottomAnchor.relative) + rect.bottomAnchor.absolute;
    }
    if (GameObject* t = rect.topAnchor.target()) {
        const Sides& ts = sidesOf(t);
        s.top = lerp(ts.bottom, ts.top, rect.topAnchor.relative) + rect.topAnchor.absolute;
    }
    rect.ApplyAnchoredSides(s.left, s.bottom, s.right, s.top);

    rect.m_anchorPass = m_pass;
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
