#pragma once
// Tints the widget on the object (else the first one below it), alpha included.

#include "platform/ui/tween/value_tween.h"
#include "platform/ui/widget.h"

namespace meadow {

class TweenColor : public ValueTween<TweenColor, Color> {
public:
    Color value();
    void SetValue(Color color);

private:
    Widget* Target();
    Ref<Widget> m_target;
};

}  // namespace meadow
