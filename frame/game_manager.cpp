/*
 * Marks its object persistent on waking, then schedules one named call, a second after start,
 * whose only effect is to cancel calls of that name.
 */
#include "frame/game_manager.h"

#include "platform/core/world.h"
#include "platform/io/log.h"

namespace meadow {

void GameManager::Awake() { gameObject().world().MarkPersistent(gameObject()); }

void GameManager::Start() {
    Invoke("UpdateTimerForIntAd", 1, [this] { UpdateTimerForIntAd(); });
}

void GameManager::OnApplicationPause(bool paused) { log::Info(paused ? "Application paused" : "Application unpaused"); }

void GameManager::UpdateTimerForIntAd() { CancelInvoke("UpdateTimerForIntAd"); }

}  // namespace meadow
