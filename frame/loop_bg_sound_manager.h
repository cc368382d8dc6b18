#pragma once
// The background music: one persistent object, "LoopBGSoundManager", that loops one track at a
// time and moves to the next track each time it is asked to play. Made by the first screen
// controller of either suite that finds it missing, kept across every scene change.
//
//   // in a screen controller
//   void Awake() override { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }
//   void Start() override { loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world()); }

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

namespace meadow {

class GameManager;
class World;

class Loop_BG_Sound_Manager : public Component {
public:
    static constexpr const char* kObjectName = "LoopBGSoundManager";
    static constexpr float kMusicVolume = 0.3f;

    std::vector<AudioSource*> sourceList;
    // The tracks, in play order.
    std::vector<ClipPtr> clipList;
    // Which source plays the music.
    std::int32_t BG_SOURCE = 0;
    std::int32_t iSoundTrackId = 0;
    GameManager* gameManager = nullptr;

    void Awake() override;

    // Moves to the next track (back to the first after the last), and loops it from its start when
    // music is on. With music off the track still moves on.
    void PlayAudio();
    void StopAudio();

private:
    AudioSource* MusicSource() const;
};

// Makes the music object from `m_LoopBGSoundManager` when none exists (an empty template makes none).
void EnsureLoopBGSoundManager(World& world, const Template& m_LoopBGSoundManager);
// The music player, or nullptr when there is none.
Loop_BG_Sound_Manager* FindLoopBGSoundManager(World& world);

}  // namespace meadow
