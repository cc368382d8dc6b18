#pragma once
// A rectangle of the UI: size, pivot, depth and colour. A plain widget draws nothing and serves
// as a container; sprites, labels and textures draw. Alpha carries down: a widget is drawn with
// its own alpha times that of the widgets above it (up to the nearest panel, which applies its
// own while drawing).

#include "platform/core/math.h"
#include "platform/render/drawable.h"
#include "platform/ui/pivot.h"
#include "platform/ui/ui_rect.h"

namespace meadow {

class Panel;
class UIResources;

// Panel depth weighs more than any widget depth when ray hits tie, as it does in drawing.
inline constexpr int kPanelDepthStride = 100000;

class Widget : public UIRect, public Drawable {
public:
    enum class AspectRatio { Free, BasedOnWidth, BasedOnHeight };

    Pivot pivot = Pivot::Center;
    int depth = 0;
    Color color = Color::White();
    // Keeps height = width / aspectRatio (or the reverse) when one side is set.
    AspectRatio keepAspectRatio = AspectRatio::Free;
    float aspectRatio = 1;
    // Keeps the object's box collider the size of the widget whenever the size changes.
    bool autoResizeCollider = false;

    float width() const { return m_width; }
    float height() const { return m_height; }
    void SetWidth(float width);
    void SetHeight(float height);
    // Both at once, as given (the aspect rule is for setting one side).
    void SetDimensions(float width, float height);

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Own alpha times the alphas of the widgets above, up to the nearest panel.
    float finalAlpha() const;

    Rect localRect() const override;
    // The ray-hit tie-breaker: the enclosing panel's depth first, then this depth.
    int drawDepth() const override;
    void CollectDraws(DrawCollector&) override {}

protected:
    virtual void OnDimensionsChanged() {}

    const Transform* AnchorSpace() const override;
    void CurrentSides(float& left, float& bottom, float& right, float& top) const override;
    void ApplyAnchoredSides(float left, float bottom, float right, float top) override;

    // The colour to draw with: final alpha, panel alpha included.
    Color DrawColor(const DrawCollector& collector) const;
    // The world's atlas and fonts, looked up once.
    const UIResources& resources() const;

private:
    mutable const UIResources* m_resources = nullptr;
    float m_width = 100;
    float m_height = 100;
};

}  // namespace meadow
