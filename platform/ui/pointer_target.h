#pragma once
// Components that take the pointer implement this; the UI event system calls the enabled ones
// on the object whose collider was hit, in component order. Any finger may press, drag and tap.

#include "platform/core/math.h"

namespace meadow {

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    // Down when a pointer went down over this object and no other held it; up when the last
    // pointer that went down on it is released (anywhere).
    virtual void OnPointerPress(bool /*down*/) {}
    // A pointer was released over the object it went down on.
    virtual void OnPointerTap() {}
    // A pointer that went down on this object moved while held; screen pixels.
    virtual void OnPointerDrag(Vec2 /*delta*/) {}
};

}  // namespace meadow
