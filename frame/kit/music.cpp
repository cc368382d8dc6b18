#include "frame/kit/music.h"

#include "frame/loop_bg_sound_manager.h"
#include "frame/settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace meadow {
namespace {

constexpr const char* kTracks[] = {"Sounds/Music/Twinkle", "Sounds/Music/MaryLamb", "Sounds/Music/RowBoat",
                                   "Sounds/Music/FrereJacques"};

void AddMusicPlayer(GameObject& object) {
    auto* source = object.AddComponent<AudioSource>();
    auto* music = object.AddComponent<Loop_BG_Sound_Manager>();
    music->sourceList = {source};
    for (const char* track : kTracks) music->clipList.push_back(Audio::LoadClip(track));
    // Each play moves on one track first, so the first play is the first track.
    music->iSoundTrackId = -1;
}

}  // namespace

Template AlphabetMusicTemplate() {
    return {Loop_BG_Sound_Manager::kObjectName, [](GameObject& object) {
                AddMusicPlayer(object);
                object.AddComponent<MusicFollowsPreference>();
            }};
}

Template MemoryMusicTemplate() { return {Loop_BG_Sound_Manager::kObjectName, AddMusicPlayer}; }

void MusicFollowsPreference::Update() {
    const bool wanted = Settings::get().isGameMusic();
    if (wanted == m_playing) return;
    m_playing = wanted;
    auto* music = gameObject().GetComponent<Loop_BG_Sound_Manager>();
    if (!music) return;
    if (wanted)
        music->PlayAudio();
    else
        music->StopAudio();
}

}  // namespace meadow
