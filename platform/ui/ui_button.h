#pragma once
// A tap target that shows it is pressed: the target widget is tinted (and optionally scaled)
// while the pointer holds it. A disabled button switches its collider off, so it takes no tap,
// and shows the disabled tint.

#include "platform/core/component.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/widget.h"

namespace meadow {

class UIButton : public Component, public PointerTarget {
public:
    // What shows the press; the widget on this object when empty.
    Ref<Widget> target;
    // Multiply the target's colour (not its alpha) while pressed, and while disabled.
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.5f, 0.5f, 0.5f, 1};
    // Multiplies the target's scale while pressed.
    Vec3 pressedScale{1, 1, 1};
    CallbackList<GameObject&> onClick;

    bool isEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool enabled);
    bool isPressed() const { return m_pressed; }

    void OnPointerPress(bool down) override;
    void OnPointerTap() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Widget* Target() const { return target.Get(); }
    void Tint(Color tint);
    void Release();

    Color m_colorBeforeTint;
    Vec3 m_scaleBeforePress{1, 1, 1};
    bool m_isEnabled = true;
    bool m_pressed = false;
};

}  // namespace meadow
