/*
 * Lets one press of the back key do one thing: close an overlay, or run the screen's own action
 * when none is open.
 */
#include "frame/back_key.h"

#include "platform/core/world.h"

namespace meadow {

bool BackKeyDown(World& world) { return world.input().GetBackKeyDown(); }

bool HandleBackKey(World& world, const std::vector<BackKeyOverlay>& overlaysBottomFirst,
                   const std::function<void()>& whenNoneOpen) {
    if (!BackKeyDown(world)) return false;
    for (auto overlay = overlaysBottomFirst.rbegin(); overlay != overlaysBottomFirst.rend(); ++overlay) {
        if (overlay->panel && overlay->panel->activeInHierarchy()) {
            // An open overlay without a close function still uses up the press.
            if (overlay->close) overlay->close();
            return true;
        }
    }
    if (whenNoneOpen) whenNoneOpen();
    return true;
}

}  // namespace meadow
