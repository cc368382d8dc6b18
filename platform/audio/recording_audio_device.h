#pragma once
// The headless audio device: plays nothing, records every sound started, and ends each playback
// when its clip's length has passed on the world's clock (real time of the world, so a paused time
// scale does not hold sounds, as on a real device). Clip lengths come from a reader the backend gives.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"

namespace meadow {

struct HeardSound {
    double gameTime = 0;  // World::time() when it started
    double realTime = 0;  // World::time().realtimeSinceStartup() when it started
    std::string path;
    float volume = 1;
    bool loop = false;
};

class ClipLengthReader {
public:
    virtual ~ClipLengthReader() = default;
    // Seconds of the clip at a resource path; nothing (logged) when there is no readable clip there.
    virtual std::optional<double> ResourceLength(std::string_view resourcePath) = 0;
    // Seconds of the sound file in `bytes`; `name` is for the log.
    virtual std::optional<double> BytesLength(std::string_view name, std::string_view bytes) = 0;
};

class RecordingAudioDevice : public AudioDevice {
public:
    struct Clock {
        double gameTime = 0;
        double realTime = 0;
    };
    // Without a reader no clip is found; without a clock the current world's time is used.
    explicit RecordingAudioDevice(std::unique_ptr<ClipLengthReader> lengths = nullptr,
                                  std::function<Clock()> clock = nullptr);

    // Every sound started, in order.
    const std::vector<HeardSound>& heard() const { return m_heard; }
    // Those started at or after `gameTime`.
    std::vector<HeardSound> HeardSince(double gameTime) const;
    // Playbacks not yet ended or stopped.
    std::size_t PlayingCount() const;

    std::optional<DeviceClip> LoadClip(std::string_view resourcePath) override;
    std::optional<DeviceClip> DecodeClip(std::string name, std::string_view bytes) override;
    PlaybackHandle Play(ClipHandle clip, float volume, bool loop) override;
    void Stop(PlaybackHandle playback) override;
    // Only starts are recorded.
    void SetVolume(PlaybackHandle, float) override {}
    bool IsPlaying(PlaybackHandle playback) const override;

private:
    struct Clip {
        std::string path;
        double length;
    };
    Clock Now() const;
    DeviceClip AddClip(std::string path, double length);

    std::unique_ptr<ClipLengthReader> m_lengths;
    std::function<Clock()> m_clock;
    std::vector<Clip> m_clips;  // handle - 1
    std::map<std::string, ClipHandle, std::less<>> m_byPath;
    std::map<PlaybackHandle, double> m_playing;  // when each ends, in real time; infinity while looping
    PlaybackHandle m_nextPlayback = 1;
    std::vector<HeardSound> m_heard;
};

}  // namespace meadow
