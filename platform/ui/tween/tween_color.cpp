/*
 * Looks up the widget on first use, keeps it and works on its color directly. Without a widget the
 * value reads as white and writes are dropped.
 */
#include "platform/ui/tween/tween_color.h"

namespace meadow {

Widget* TweenColor::Target() {
    if (!m_target) {
        m_target = gameObject().GetComponent<Widget>();
        if (!m_target) m_target = gameObject().GetComponentInChildren<Widget>();
    }
    return m_target.Get();
}

Color TweenColor::value() {
    const Widget* target = Target();
    return target ? target->color : Color::White();
}

void TweenColor::SetValue(Color color) {
    if (Widget* target = Target()) target->color = color;
}

}  // namespace meadow
