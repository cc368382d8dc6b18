#include "memory/adverts/ad_service_template.h"

#include "memory/adverts/ad_service_manager.h"
#include "memory/adverts/advert_overlay.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_root.h"

namespace meadow {

Template AdServiceManagerTemplate() {
    return {AdServiceManager::kObjectName, [](GameObject& object) {
                // The scene's UI camera draws it: a root with no camera of its own.
                object.SetLayer(kUILayer);
                object.AddComponent<UIRoot>();
                object.AddComponent<AdServiceManager>();
                AddHouseAdvertOverlay(object);
            }};
}

}  // namespace meadow
