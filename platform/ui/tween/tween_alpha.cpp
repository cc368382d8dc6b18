/*
 * Looks up the rectangle to fade on first use and keeps it. The reference is a plain UIRect, so
 * reads and writes find out whether it is a Widget or a Panel.
 */
#include "platform/ui/tween/tween_alpha.h"

#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace meadow {

UIRect* TweenAlpha::Target() {
    if (!m_target) {
        m_target = gameObject().GetComponent<UIRect>();
        if (!m_target) m_target = gameObject().GetComponentInChildren<UIRect>();
    }
    return m_target.Get();
}

float TweenAlpha::value() {
    UIRect* target = Target();
    if (auto* widget = dynamic_cast<Widget*>(target)) return widget->alpha();
    if (auto* panel = dynamic_cast<Panel*>(target)) return panel->alpha();
    // With nothing to fade, a tween begins from 1 and SetValue does nothing.
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    UIRect* target = Target();
    if (auto* widget = dynamic_cast<Widget*>(target)) widget->SetAlpha(alpha);
    else if (auto* panel = dynamic_cast<Panel*>(target)) panel->SetAlpha(alpha);
}

}  // namespace meadow
