/*
 * Makes a template for a looping music object and, on request, adds a component that starts and
 * stops the music as the preference changes. That component polls the setting, so whoever changes
 * the setting need not know about the music.
 */
#include "frame/kit/music.h"

#include "frame/loop_bg_sound_manager.h"
#include "frame/settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace meadow {

Template MusicTemplate(std::vector<std::string> tracks, MusicControl control) {
    // The template keeps its own track list, and the clips are loaded only when an object is made
    // from it.
    return {Loop_BG_Sound_Manager::kObjectName, [tracks = std::move(tracks), control](GameObject& object) {
                auto* source = object.AddComponent<AudioSource>();
                auto* music = object.AddComponent<Loop_BG_Sound_Manager>();
                music->sourceList = {source};
                for (const std::string& track : tracks) music->clipList.push_back(Audio::LoadClip(track));
                // Each play moves on one track first, so the first play is the first track.
                music->iSoundTrackId = -1;
                if (control == MusicControl::FollowsThePreference) object.AddComponent<MusicFollowsPreference>();
            }};
}

void MusicFollowsPreference::Update() {
    const bool wanted = Settings::get().isGameMusic();
    if (wanted == m_playing) return;
    // Noted before the lookup, so play or stop is requested once per change and not on every
    // update.
    m_playing = wanted;
    auto* music = gameObject().GetComponent<Loop_BG_Sound_Manager>();
    if (!music) return;
    if (wanted)
        music->PlayAudio();
    else
        music->StopAudio();
}

}  // namespace meadow
