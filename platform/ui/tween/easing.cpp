#include "platform/ui/tween/easing.h"

#include <cmath>

namespace meadow {
namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

float Ease(EaseMethod method, float t) {
    switch (method) {
        case EaseMethod::Linear: break;
        case EaseMethod::EaseIn: return 1 - std::sin(0.5f * kPi * (1 - t));
        case EaseMethod::EaseOut: return std::sin(0.5f * kPi * t);
        case EaseMethod::EaseInOut: return t - std::sin(t * 2 * kPi) / (2 * kPi);
    }
    return t;
}

}  // namespace meadow
