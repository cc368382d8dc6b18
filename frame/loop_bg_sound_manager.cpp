/*
 * The component that plays the suite's background music. EnsureLoopBGSoundManager makes its object
 * once, Awake marks that object persistent, and screens then reach it through
 * FindLoopBGSoundManager. PlayAudio and StopAudio both work on the one source that MusicSource
 * picks.
 */
#include "frame/loop_bg_sound_manager.h"

#include <string>

#include "frame/persistent_object.h"
#include "frame/settings.h"
#include "platform/core/world.h"
#include "platform/io/log.h"

namespace meadow {

void Loop_BG_Sound_Manager::Awake() { gameObject().world().MarkPersistent(gameObject()); }

// The index is checked against the list before use. An index out of range or an empty entry gives
// null and a single warning, and callers then do nothing.
AudioSource* Loop_BG_Sound_Manager::MusicSource() const {
    if (BG_SOURCE >= 0 && BG_SOURCE < static_cast<std::int32_t>(sourceList.size()) && sourceList[BG_SOURCE])
        return sourceList[BG_SOURCE];
    log::WarningOnce("music-source", "the music object has no audio source " + std::to_string(BG_SOURCE));
    return nullptr;
}

void Loop_BG_Sound_Manager::PlayAudio() {
    AudioSource* source = MusicSource();
    if (!source) return;
    source->SetVolume(kMusicVolume);
    // Steps before the preference is checked, so the track moves on even with music off. With
    // three tracks, 2 becomes 3 and wraps to 0; an id of -1 makes the next play the first track.
    // An empty list also gives 0, which is why it is tested before indexing.
    ++iSoundTrackId;
    if (iSoundTrackId >= static_cast<std::int32_t>(clipList.size())) iSoundTrackId = 0;
    log::Info("Sound Track Id : " + std::to_string(iSoundTrackId));
    if (!Settings::get().isGameMusic()) return;
    if (clipList.empty()) {
        log::WarningOnce("music-tracks", "the music object has no tracks");
        return;
    }
    source->clip = clipList[static_cast<std::size_t>(iSoundTrackId)];
    source->loop = true;
    source->Play();
}

void Loop_BG_Sound_Manager::StopAudio() {
    if (AudioSource* source = MusicSource()) source->Stop();
}

void EnsureLoopBGSoundManager(World& world, const Template& m_LoopBGSoundManager) {
    CreatePersistentObjectOnce(world, m_LoopBGSoundManager, Loop_BG_Sound_Manager::kObjectName);
}

Loop_BG_Sound_Manager* FindLoopBGSoundManager(World& world) {
    // Inactive objects are searched too, so a switched-off player is still found.
    GameObject* object = world.Find(Loop_BG_Sound_Manager::kObjectName, /*includeInactive=*/true);
    return object ? object->GetComponent<Loop_BG_Sound_Manager>() : nullptr;
}

}  // namespace meadow
