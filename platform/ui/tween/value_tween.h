#pragma once
// A tween of one value of type V between `from` and `to`. The tween type (Self) supplies
// value() and SetValue(V).

#include <cmath>

#include "platform/core/math.h"
#include "platform/ui/tween/tweener.h"

namespace meadow {

namespace tween_detail {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline int Lerp(int a, int b, float t) { return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t))); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
}  // namespace tween_detail

template <class Self, class V>
class ValueTween : public Tweener {
public:
    V from{};
    V to{};

    // Adds or reuses the tween on `object` and plays it from the object's current value to `target`.
    // A duration of 0 shows `target` at once; the finished callbacks still run at the next step.
    static Self* Begin(GameObject& object, float duration, V target) {
        return Start(Tweener::Begin<Self>(object, duration), duration, target);
    }

protected:
    static Self* Start(Self* tween, float duration, V target) {
        tween->from = tween->value();
        tween->to = target;
        if (duration <= 0) tween->Sample(1, true);
        return tween;
    }

    void OnUpdate(float value, bool) override { static_cast<Self*>(this)->SetValue(tween_detail::Lerp(from, to, value)); }
};

}  // namespace meadow
