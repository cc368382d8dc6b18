#pragma once
// A component that plays clips: one clip that Play starts (looping or not) and one-shots on top.
// Disabling or destroying it stops everything it plays.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace meadow {

class AudioSource : public Component {
public:
    ClipPtr clip;       // what Play starts
    bool loop = false;  // read by Play

    float volume() const { return m_volume; }
    // Also changes what is playing now.
    void SetVolume(float volume);

    // Starts `clip` from its beginning in place of what Play started before; nothing without a clip.
    void Play();
    // Plays `oneShot` once over whatever this source plays, at this source's volume times `volumeScale`.
    void PlayOneShot(const ClipPtr& oneShot, float volumeScale = 1);
    void Stop();

    // Whether anything this source started is still sounding.
    bool isPlaying() const;
    // Seconds into the clip that Play started, on the world's real time; 0 when it is not playing.
    double time() const;

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Playing {
        PlaybackHandle handle;
        std::uint64_t deviceGeneration;
        float volumeScale;
        double startedAt;  // world real time
        double length;
        bool loop;
    };

    std::optional<Playing> StartPlayback(const AudioClip& what, float volumeScale, bool looping);
    bool StillPlaying(const Playing& p) const;
    double Now() const;

    float m_volume = 1;
    std::optional<Playing> m_main;
    std::vector<Playing> m_oneShots;
};

}  // namespace meadow
