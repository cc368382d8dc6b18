/*
 * Lets ValueTween read and write the object's position, with worldSpace choosing the space for
 * both.
 */
#pragma once
// Moves the object: its local position, or its world position when worldSpace.

#include "platform/ui/tween/value_tween.h"

namespace meadow {

class TweenPosition : public ValueTween<TweenPosition, Vec3> {
public:
    bool worldSpace = false;

    using ValueTween::Begin;
    static TweenPosition* Begin(GameObject& object, float duration, Vec3 target, bool worldSpace) {
        TweenPosition* tween = Tweener::Begin<TweenPosition>(object, duration);
        // Must be set before Start, which reads value() into `from`; otherwise a world-space move
        // could begin at the local position.
        tween->worldSpace = worldSpace;
        return Start(tween, duration, target);
    }

    Vec3 value() const { return worldSpace ? transform().position() : transform().localPosition(); }
    void SetValue(Vec3 v) {
        if (worldSpace)
            transform().SetPosition(v);
        else
            transform().SetLocalPosition(v);
    }
};

}  // namespace meadow
