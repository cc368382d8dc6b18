/*
 * Fits an object's box collider to its widget's local rectangle, adding the collider if there is
 * none.
 */
#include "platform/ui/widget_collider.h"

#include "platform/core/game_object.h"
#include "platform/ui/widget.h"

namespace meadow {

BoxCollider& ResizeCollider(Widget& widget) {
    GameObject& object = widget.gameObject();
    auto* collider = object.GetComponent<BoxCollider>();
    if (!collider) collider = object.AddComponent<BoxCollider>();
    const Rect r = widget.localRect();
    // The box is placed by its centre and the rectangle by its lower left corner, so half the size
    // is added; this follows any pivot.
    collider->center = {r.x + r.width / 2, r.y + r.height / 2, 0};
    collider->size = {r.width, r.height, 0};
    return *collider;
}

}  // namespace meadow
