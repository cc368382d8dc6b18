/*
 * Keeps a rectangle's anchors and its membership in the LayoutSystem. Setting an anchor or
 * enabling the component calls Register, which adds the rectangle once; disabling or destroying it
 * removes it. m_registered pairs each Add with one Remove.
 */
#include "platform/ui/ui_rect.h"

#include "platform/core/world.h"
#include "platform/ui/layout_system.h"

namespace meadow {

AnchorSide& UIRect::anchor(Side side) {
    switch (side) {
        case Side::Left: return leftAnchor;
        case Side::Right: return rightAnchor;
        case Side::Bottom: return bottomAnchor;
        // Top leaves the switch and shares the final return, so every path returns a reference.
        case Side::Top: break;
    }
    return topAnchor;
}

void UIRect::SetAnchor(Side side, GameObject* target, float relative, float absolute) {
    AnchorSide& a = anchor(side);
    a.m_target = target;
    a.relative = relative;
    a.absolute = absolute;
    Register();
}

// Relative 0 ties left and bottom to the target's low edges, and 1 ties right and top to its high
// edges. Offsets are added, so a right of -10 ends 10 units inside the target.
void UIRect::SetAnchor(GameObject& target, float left, float bottom, float right, float top) {
    SetAnchor(Side::Left, &target, 0, left);
    SetAnchor(Side::Bottom, &target, 0, bottom);
    SetAnchor(Side::Right, &target, 1, right);
    SetAnchor(Side::Top, &target, 1, top);
}

void UIRect::ClearAnchors() {
    // Drops the targets only; the rectangle stays registered until it is disabled or destroyed.
    for (AnchorSide* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) a->m_target = nullptr;
}

void UIRect::GetLocalCorners(Vec3 (&corners)[4]) const {
    const Rect r = localRect();
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
}

void UIRect::GetWorldCorners(Vec3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Mat4 toWorld = transform().LocalToWorld();
    for (Vec3& c : corners) c = toWorld.TransformPoint(c);
}

// In a destructor this call resolves to UIRect's own OnDisable, and m_registered makes it do
// nothing if the rectangle was already removed. It needs the game object and its world to be
// reachable still.
UIRect::~UIRect() { OnDisable(); }

void UIRect::OnEnable() { Register(); }

void UIRect::OnDisable() {
    if (!m_registered) return;
    m_registered = false;
    LayoutSystem::Of(gameObject().world()).Remove(*this);
}

void UIRect::Register() {
    if (m_registered || !isAnchored() || !isActiveAndEnabled()) return;
    m_registered = true;
    LayoutSystem::Of(gameObject().world()).Add(*this);
}

}  // namespace meadow
