/*
 * A routine that swings an object sideways on a sine wave, fading evenly to nothing, one step per
 * frame.
 */
#include "frame/kit/shake.h"

#include <cmath>

#include "platform/core/world.h"

namespace meadow {
namespace {

constexpr float kSeconds = 0.4f;
constexpr float kAmplitude = 8;
constexpr float kSwingsPerSecond = 9;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

Routine Shake(Ref<GameObject> what) {
    if (!what) co_return;
    const Vec3 rest = what->transform().localPosition();
    for (float t = 0; t < kSeconds; t += what->world().time().deltaTime()) {
        const float fade = 1 - t / kSeconds;
        // Always offset from `rest`, so steps do not add up. At t = 0.1 the fade is 0.75 and the
        // offset about -3.5.
        what->transform().SetLocalPosition(
            {rest.x + kAmplitude * fade * std::sin(kTwoPi * kSwingsPerSecond * t), rest.y, rest.z});
        co_await NextFrame();
        // The object may have been destroyed during the wait.
        if (!what) co_return;
    }
    what->transform().SetLocalPosition(rest);
}

}  // namespace meadow
