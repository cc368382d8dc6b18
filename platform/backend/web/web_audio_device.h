#pragma once
// Sound through the page's WebAudio: clips are fetched and decoded by the page when loaded, played
// on a source node each, through one gain node per playback. Lengths come from the asset index (a
// decoded clip's from its header), so a playback ends on time by the page's clock whether or not
// the page may make sound yet (browsers hold it until the first touch); the game's timing is the
// same either way.

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/backend/web/asset_index.h"

namespace meadow {

class Resources;

class WebAudioDevice : public AudioDevice {
public:
    WebAudioDevice(const Resources& resources, std::shared_ptr<const AssetIndex> index);

    std::optional<DeviceClip> LoadClip(std::string_view resourcePath) override;
    std::optional<DeviceClip> DecodeClip(std::string name, std::string_view bytes) override;
    PlaybackHandle Play(ClipHandle clip, float volume, bool loop) override;
    void Stop(PlaybackHandle playback) override;
    void SetVolume(PlaybackHandle playback, float volume) override;
    bool IsPlaying(PlaybackHandle playback) const override;

    // Playbacks stand still while the page is hidden, and their ends move on by as long.
    void SetPaused(bool paused);

private:
    struct Playback {
        double endsAt = 0;  // page seconds; infinity for a loop
    };
    double Now() const;

    const Resources& m_resources;
    std::shared_ptr<const AssetIndex> m_index;
    std::map<ClipHandle, double> m_lengths;
    std::map<PlaybackHandle, Playback> m_playing;
    ClipHandle m_nextClip = 1;
    PlaybackHandle m_nextPlayback = 1;
    bool m_paused = false;
    double m_pausedAt = 0;
};

// Seconds of a WAV or Ogg Vorbis file from its headers; nothing for anything else.
std::optional<double> SoundFileLength(std::string_view bytes);

}  // namespace meadow
