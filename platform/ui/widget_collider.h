#pragma once
// Colliders that match widgets, so what is tapped is what is seen.

#include "platform/physics/collider.h"

namespace meadow {

class Widget;

// Sizes the object's box collider (added when missing) to the widget's rectangle.
BoxCollider& ResizeCollider(Widget& widget);

}  // namespace meadow
