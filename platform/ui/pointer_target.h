#pragma once
// Components that take the pointer implement this; the UI event system calls the enabled ones
// on the object whose collider was hit, in component order.

#include "platform/core/math.h"

namespace meadow {

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    // Down when the pointer went down over this object; up when it is released (anywhere).
    virtual void OnPointerPress(bool /*down*/) {}
    // Released over the object it went down on.
    virtual void OnPointerTap() {}
    // Moved while held after going down on this object; screen pixels.
    virtual void OnPointerDrag(Vec2 /*delta*/) {}
};

}  // namespace meadow
