#pragma once
// A panel groups what is drawn below it: its alpha multiplies theirs, its depth orders the
// whole group against other panels, and it may clip them to its region. Its rectangle is that
// region; a panel that neither clips nor is anchored stands for the whole screen.

#include "platform/render/drawable.h"
#include "platform/ui/ui_rect.h"

namespace meadow {

class Panel : public UIRect, public DrawGroup {
public:
    int depth = 0;
    bool clipping = false;
    // The region in the panel's local units: centre and size.
    Vec2 regionCenter{};
    Vec2 regionSize{};

    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }

    Rect localRect() const override;

    float groupAlpha() const override { return m_alpha; }
    int groupDepth() const override { return depth; }
    bool groupClip(Vec3& minWorld, Vec3& maxWorld) const override;

protected:
    const Transform* AnchorSpace() const override { return &transform(); }
    void CurrentSides(float& left, float& bottom, float& right, float& top) const override;
    void ApplyAnchoredSides(float left, float bottom, float right, float top) override;

private:
    float m_alpha = 1;
};

}  // namespace meadow
