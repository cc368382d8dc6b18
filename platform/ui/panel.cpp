/*
 * Converts between the region a panel stores as centre and size and the sides or corners that
 * anchoring and clipping work with. Anchoring reads the region through CurrentSides and writes it
 * back through ApplyAnchoredSides. Nothing is cached here, so localRect and groupClip follow a
 * changed region on their next call.
 */
#include "platform/ui/panel.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/ui_root.h"

namespace meadow {

Rect Panel::localRect() const {
    if (!clipping && !isAnchored()) {
        if (const auto* root = gameObject().GetComponentInParent<UIRoot>()) {
            Vec3 corners[4];
            root->GetWorldCorners(corners);
            const Vec3 lo = transform().InverseTransformPoint(corners[0]);
            const Vec3 hi = transform().InverseTransformPoint(corners[2]);
            // A negative scale can swap the two corners, hence min and abs.
            return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
        }
    }
    return {regionCenter.x - regionSize.x / 2, regionCenter.y - regionSize.y / 2, regionSize.x, regionSize.y};
}

bool Panel::groupClip(Vec3& minWorld, Vec3& maxWorld) const {
    if (!clipping) return false;
    const Rect r = localRect();
    minWorld = transform().TransformPoint({r.x, r.y, 0});
    maxWorld = transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    return true;
}

void Panel::CurrentSides(float& left, float& bottom, float& right, float& top) const {
    left = regionCenter.x - regionSize.x / 2;
    right = left + regionSize.x;
    bottom = regionCenter.y - regionSize.y / 2;
    top = bottom + regionSize.y;
}

// Sides that cross give size zero at their midpoint: left 10 and right 4 become centre 7, width 0.
void Panel::ApplyAnchoredSides(float left, float bottom, float right, float top) {
    regionCenter = {(left + right) / 2, (bottom + top) / 2};
    regionSize = {std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace meadow
