#pragma once
// Fades the widget or panel on the object (else the first one below it).

#include "platform/ui/tween/value_tween.h"
#include "platform/ui/ui_rect.h"

namespace meadow {

class TweenAlpha : public ValueTween<TweenAlpha, float> {
public:
    TweenAlpha() { from = to = 1; }

    float value();
    void SetValue(float alpha);

private:
    UIRect* Target();
    Ref<UIRect> m_target;
};

}  // namespace meadow
