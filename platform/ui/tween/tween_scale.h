#pragma once
// Scales the object (its local scale).

#include "platform/ui/tween/value_tween.h"

namespace meadow {

class TweenScale : public ValueTween<TweenScale, Vec3> {
public:
    TweenScale() { from = to = {1, 1, 1}; }

    Vec3 value() const { return transform().localScale(); }
    void SetValue(Vec3 v) { transform().SetLocalScale(v); }
};

}  // namespace meadow
