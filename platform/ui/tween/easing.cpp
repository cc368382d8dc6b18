/*
 * Shapes a linear factor with a quarter sine wave for ease-in and ease-out, and a full sine period
 * for both.
 */
#include "platform/ui/tween/easing.h"

#include <cmath>

namespace meadow {
namespace {
constexpr float kEasingPi = 3.14159265358979f;
}  // namespace

float Ease(EaseMethod method, float t) {
    switch (method) {
        case EaseMethod::Linear: break;
        case EaseMethod::EaseIn: return 1 - std::sin(0.5f * kEasingPi * (1 - t));
        case EaseMethod::EaseOut: return std::sin(0.5f * kEasingPi * t);
        // At 0.25 this gives about 0.09, at 0.5 about 0.5.
        case EaseMethod::EaseInOut: return t - std::sin(t * 2 * kEasingPi) / (2 * kEasingPi);
    }
    return t;
}

}  // namespace meadow
