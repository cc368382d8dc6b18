/*
 * Runs one make-once step for both templates, in the world of the component's own object, so
 * repeating it is harmless.
 */
#include "frame/game_initializer.h"

#include "frame/persistent_object.h"
#include "platform/core/game_object.h"

namespace meadow {

void GameInitializer::CreateMissingObjects() {
    World& world = gameObject().world();
    CreatePersistentObjectOnce(world, m_GameManager, kGameManagerName);
    CreatePersistentObjectOnce(world, m_AdServiceManager, kAdServiceManagerName);
}

}  // namespace meadow
