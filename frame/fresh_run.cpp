/*
 * Resets three shared holders in a fixed order: the store, the settings, then the scene manager.
 */
#include "frame/fresh_run.h"

#include "data/storage/local_storage.h"
#include "frame/scene_manager.h"
#include "frame/settings.h"

namespace meadow {

void StartFreshRun() {
    LocalStorage::ResetInstance();
    Settings::ResetShared();
    SceneManager::Reset();
}

}  // namespace meadow
