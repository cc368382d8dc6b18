/*
 * Holds a widget's size and derives its rectangle, alpha, depth and anchored sides from it and the
 * transform. Size changes all pass through SetDimensions, which clamps, notifies and resizes the
 * collider. CurrentSides and ApplyAnchoredSides are inverses: one reads the sides in the parent's
 * space, the other turns sides back into position and size.
 */
#include "platform/ui/widget.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/draw_collector.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_resources.h"
#include "platform/ui/widget_collider.h"

namespace meadow {

void Widget::SetWidth(float width) {
    // The aspect check keeps the division below from meeting zero. With an aspect of 2, a width of
    // 200 sets the height to 100.
    if (keepAspectRatio == AspectRatio::BasedOnWidth && aspectRatio > 0)
        SetDimensions(width, width / aspectRatio);
    else
        SetDimensions(width, m_height);
}

void Widget::SetHeight(float height) {
    if (keepAspectRatio == AspectRatio::BasedOnHeight)
        SetDimensions(height * aspectRatio, height);
    else
        SetDimensions(m_width, height);
}

void Widget::SetDimensions(float width, float height) {
    width = std::max(0.0f, width);
    height = std::max(0.0f, height);
    // Setting the same size again triggers no callback and no collider work, which matters as
    // anchors may apply it every frame.
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    // Called after both fields are stored, so the handler and ResizeCollider see the new
    // rectangle.
    OnDimensionsChanged();
    if (autoResizeCollider) ResizeCollider(*this);
}

// Finds the nearest rectangle above, skipping objects without one, and recurses if it is a widget.
// Alphas of 0.5, 0.5 and 0.8 up the chain give 0.2.
float Widget::finalAlpha() const {
    for (const GameObject* p = gameObject().parentObject(); p; p = p->parentObject()) {
        const UIRect* rect = p->GetComponent<UIRect>();
        if (!rect) continue;
        if (const auto* parent = dynamic_cast<const Widget*>(rect)) return color.a * parent->finalAlpha();
        break;  // a panel: the collector applies its alpha
    }
    return color.a;
}

Rect Widget::localRect() const {
    // The pivot is the local origin: an offset of 0.5, 0.5 on a 100 by 40 widget starts the
    // rectangle at -50, -20.
    const Vec2 offset = PivotOffset(pivot);
    return {-offset.x * m_width, -offset.y * m_height, m_width, m_height};
}

int Widget::drawDepth() const {
    const Panel* panel = gameObject().GetComponentInParent<Panel>();
    // Panel depth 2 and widget depth 5 give 200005. Widget depths must stay well below the stride,
    // or they would outrank the panel order.
    return (panel ? panel->depth * kPanelDepthStride : 0) + depth;
}

const Transform* Widget::AnchorSpace() const { return transform().parent(); }

void Widget::CurrentSides(float& left, float& bottom, float& right, float& top) const {
    const Vec3 position = transform().localPosition();
    const Vec3 scale = transform().localScale();
    const Rect r = localRect();
    // At position 10, scale 2 and width 100 with a centred pivot, left is 10 - 50 * 2 = -90 and
    // right is 110. Rotation is not taken into account.
    left = position.x + r.x * scale.x;
    right = left + r.width * scale.x;
    bottom = position.y + r.y * scale.y;
    top = bottom + r.height * scale.y;
}

void Widget::ApplyAnchoredSides(float left, float bottom, float right, float top) {
    const Vec3 scale = transform().localScale();
    const Vec2 offset = PivotOffset(pivot);
    const Vec3 position = transform().localPosition();
    transform().SetLocalPosition(
        {left + (right - left) * offset.x, bottom + (top - bottom) * offset.y, position.z});
    // Sides are in the parent's space, so the scale is divided out: -90 to 110 at scale 2 gives
    // width 100. A zero scale keeps the current size instead of dividing by it.
    SetDimensions(scale.x != 0 ? (right - left) / scale.x : m_width, scale.y != 0 ? (top - bottom) / scale.y : m_height);
}

const UIResources& Widget::resources() const {
    if (!m_resources) m_resources = &UIResources::Of(gameObject().world());
    return *m_resources;
}

Color Widget::DrawColor(const DrawCollector& collector) const {
    // finalAlpha stops at the panel, so the collector's alpha supplies the rest.
    return color.WithAlpha(finalAlpha() * collector.alpha());
}

}  // namespace meadow
