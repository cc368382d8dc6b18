#pragma once
// Stands in for the sound device while it is being opened. Opening one can take a good part of a
// second (a sound server to find, a missing sound card to give up on), which the first picture
// should not wait for. Until the device is there, clips load with their lengths read from the
// files and play silently, ending when they would; when it comes, every clip is loaded on it and
// what is still sounding (the music, a voice) starts there. From then on everything goes straight
// through. Handles given out before stay good after.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/recording_audio_device.h"

namespace meadow {

class DeferredAudioDevice : public AudioDevice {
public:
    // `lengths` reads clip lengths until the device is there; `now` is the clock playbacks end by
    // (seconds; by default the current world's real time).
    explicit DeferredAudioDevice(std::unique_ptr<ClipLengthReader> lengths, std::function<double()> now = nullptr);

    // The device, open: the clips load on it and what still sounds starts on it.
    void Attach(std::unique_ptr<AudioDevice> device);
    AudioDevice* device() const { return m_device.get(); }

    std::optional<DeviceClip> LoadClip(std::string_view resourcePath) override;
    std::optional<DeviceClip> DecodeClip(std::string name, std::string_view bytes) override;
    PlaybackHandle Play(ClipHandle clip, float volume, bool loop) override;
    void Stop(PlaybackHandle playback) override;
    void SetVolume(PlaybackHandle playback, float volume) override;
    bool IsPlaying(PlaybackHandle playback) const override;

private:
    struct Clip {
        std::string path;   // a resource path, or the name of decoded bytes
        std::string bytes;  // the decoded clip's file, until the device has it
        bool decoded = false;
        double length = 0;
        ClipHandle onDevice = 0;
    };
    struct Playback {
        ClipHandle clip = 0;
        float volume = 1;
        bool loop = false;
        double endsAt = 0;  // before the device: when a silent playback is over
        PlaybackHandle onDevice = 0;
    };
    double Now() const;
    bool SilentlyPlaying(const Playback& p) const;
    ClipHandle AddClip(Clip clip);

    std::unique_ptr<ClipLengthReader> m_lengths;
    std::function<double()> m_now;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<Clip> m_clips;  // handle - 1
    std::map<std::string, ClipHandle, std::less<>> m_byPath;
    std::map<PlaybackHandle, Playback> m_playbacks;
    PlaybackHandle m_nextPlayback = 1;
};

}  // namespace meadow
