#pragma once
// The easing methods of tweens, on a 0..1 factor.

namespace meadow {

enum class EaseMethod { Linear, EaseIn, EaseOut, EaseInOut };

// 0 at 0 and 1 at 1; ease-in starts slow, ease-out ends slow, ease-in-out does both.
float Ease(EaseMethod method, float factor);

}  // namespace meadow
