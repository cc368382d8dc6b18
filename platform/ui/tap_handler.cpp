/*
 * Finds an object's tap handler or adds one, so several Bind calls on the same object add their
 * callbacks to one list.
 */
#include "platform/ui/tap_handler.h"

#include "platform/core/game_object.h"

namespace meadow {

TapHandler& TapHandler::Of(GameObject& object) {
    if (auto* handler = object.GetComponent<TapHandler>()) return *handler;
    return *object.AddComponent<TapHandler>();
}

int Bind(GameObject& object, std::function<void(GameObject&)> onTap) {
    return TapHandler::Of(object).onTap.Add(std::move(onTap));
}

}  // namespace meadow
