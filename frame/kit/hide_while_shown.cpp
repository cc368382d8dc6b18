/*
 * Switches the target off on enable and on again on disable, whatever its state was before.
 */
#include "frame/kit/hide_while_shown.h"

#include "platform/core/game_object.h"

namespace meadow {

void HideWhileShown::OnEnable() {
    if (target) target->SetActive(false);
}

void HideWhileShown::OnDisable() {
    if (target) target->SetActive(true);
}

}  // namespace meadow
