/*
 * Plays an effect by using its id as an index into clipList, on the source that ACTION_SOURCE
 * picks from sourceList. Both indices are range-checked, and a miss logs a warning and plays
 * nothing.
 */
#include "frame/sound_manager.h"

#include <string>

#include "frame/settings.h"
#include "platform/core/world.h"
#include "platform/io/log.h"

namespace meadow {

// Clips are found by position, so an enumerator added or removed in the middle would shift the
// later ones onto other clips; these values stop the build then.
static_assert(SoundManager::Z_SOUND == 32 && SoundManager::SOUND_zero == 58 && SoundManager::SOUND_WRITE_A_LATTER == 60);

void SoundManager::Awake() { gameObject().world().MarkPersistent(gameObject()); }

void SoundManager::OnDestroy() {
    log::Info(std::string("[SoundManager] destroyed") + (gameManager ? "" : " (no game manager)"));
}

void SoundManager::PlayAudio(std::int32_t soundId) {
    if (ACTION_SOURCE < 0 || ACTION_SOURCE >= static_cast<std::int32_t>(sourceList.size()) ||
        !sourceList[ACTION_SOURCE]) {
        log::WarningOnce("effects-source", "the sound manager has no audio source " + std::to_string(ACTION_SOURCE));
        return;
    }
    AudioSource& source = *sourceList[ACTION_SOURCE];
    source.SetVolume(1);
    if (!Settings::get().isGameSoundFX()) return;
    if (soundId < 0 || soundId >= static_cast<std::int32_t>(clipList.size())) {
        log::WarningOnce("effect:" + std::to_string(soundId), "the sound manager has no clip " + std::to_string(soundId));
        return;
    }
    source.PlayOneShot(clipList[static_cast<std::size_t>(soundId)]);
}

}  // namespace meadow
