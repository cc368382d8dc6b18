#pragma once
// Turns the object: its local Euler angles in degrees, each axis on its own, so a tween from 0
// to 360 about z is one full turn.

#include "platform/ui/tween/value_tween.h"

namespace meadow {

class TweenRotation : public ValueTween<TweenRotation, Vec3> {
public:
    Vec3 value() const { return transform().localEulerAngles(); }
    void SetValue(Vec3 v) { transform().SetLocalEulerAngles(v); }
};

}  // namespace meadow
