#pragma once
// Plays through another device and notes every sound started, with the world's times, so a
// script played in a real window can check what was heard as the headless driver does.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/recording_audio_device.h"

namespace meadow {

class LoggingAudioDevice : public AudioDevice {
public:
    explicit LoggingAudioDevice(std::unique_ptr<AudioDevice> inner);

    AudioDevice& inner() { return *m_inner; }
    // Every sound that started (those the inner device refused are not), in order.
    const std::vector<HeardSound>& heard() const { return m_heard; }
    // Those started at or after `gameTime`.
    std::vector<HeardSound> HeardSince(double gameTime) const;

    std::optional<DeviceClip> LoadClip(std::string_view resourcePath) override;
    std::optional<DeviceClip> DecodeClip(std::string name, std::string_view bytes) override;
    PlaybackHandle Play(ClipHandle clip, float volume, bool loop) override;
    void Stop(PlaybackHandle playback) override { m_inner->Stop(playback); }
    void SetVolume(PlaybackHandle playback, float volume) override { m_inner->SetVolume(playback, volume); }
    bool IsPlaying(PlaybackHandle playback) const override { return m_inner->IsPlaying(playback); }

private:
    std::unique_ptr<AudioDevice> m_inner;
    std::map<ClipHandle, std::string> m_names;
    std::vector<HeardSound> m_heard;
};

}  // namespace meadow
