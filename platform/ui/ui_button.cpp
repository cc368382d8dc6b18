#include "platform/ui/ui_button.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace meadow {

// Shows presses and the disabled state by changing the target widget's colour and scale, then
// putting back what it saved. Tint saves the colour it replaces, and there is one saved colour for
// both tints, so a press must end before the disabled tint goes on.
void UIButton::Awake() {
    if (!target) target = gameObject().GetComponent<Widget>();
}

void UIButton::Tint(Color tint) {
    Widget* w = Target();
    if (!w) return;
    // Saved before the multiply; Release and SetIsEnabled both restore from here.
    m_colorBeforeTint = w->color;
    w->color = {w->color.r * tint.r, w->color.g * tint.g, w->color.b * tint.b, w->color.a};
}

void UIButton::OnPointerPress(bool down) {
    if (!down) {
        Release();
        return;
    }
    // A second press without a release would save the tinted colour and scaled size as the
    // originals.
    if (m_pressed || !m_isEnabled) return;
    m_pressed = true;
    Tint(pressedTint);
    Transform& t = Target() ? Target()->transform() : transform();
    m_scaleBeforePress = t.localScale();
    const Vec3 s = m_scaleBeforePress;
    t.SetLocalScale({s.x * pressedScale.x, s.y * pressedScale.y, s.z * pressedScale.z});
}

void UIButton::Release() {
    if (!m_pressed) return;
    m_pressed = false;
    // Takes back only red, green and blue, so a fade that ran during the press keeps its current
    // alpha.
    if (Widget* w = Target()) w->color = m_colorBeforeTint.WithAlpha(w->color.a);
    Transform& t = Target() ? Target()->transform() : transform();
    t.SetLocalScale(m_scaleBeforePress);
}

void UIButton::OnPointerTap() {
    if (m_isEnabled) onClick.Invoke(gameObject());
}

void UIButton::SetIsEnabled(bool enabled) {
    if (enabled == m_isEnabled) return;
    // Must come before Tint below, which would otherwise save the pressed colour as the normal
    // one.
    Release();
    m_isEnabled = enabled;
    if (auto* collider = gameObject().GetComponent<Collider>()) collider->SetEnabled(enabled);
    if (!enabled) {
        Tint(disabledTint);
    } else if (Widget* w = Target()) {
        w->color = m_colorBeforeTint.WithAlpha(w->color.a);
    }
}

void UIButton::OnDisable() { Release(); }

}  // namespace meadow
