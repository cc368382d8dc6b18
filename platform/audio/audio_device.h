#pragma once
// What a backend gives the engine to make sound with: clips loaded by resource path (or decoded from
// bytes) and playbacks of them on channels of their own. Handles are the device's; 0 means none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace meadow {

using ClipHandle = std::uint32_t;
using PlaybackHandle = std::uint64_t;

struct DeviceClip {
    ClipHandle handle = 0;
    double lengthSeconds = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The clip at a resource path ("Sounds/onec/ButtonTap"), whatever its file's extension; nothing
    // when there is none or it cannot be decoded. The device (or its lookup) logs why.
    virtual std::optional<DeviceClip> LoadClip(std::string_view resourcePath) = 0;
    // A clip from the bytes of a sound file (a fetched WAV); `name` is what records and logs call it.
    virtual std::optional<DeviceClip> DecodeClip(std::string name, std::string_view bytes) = 0;

    // Starts the clip from its beginning on a channel of its own; 0 when it could not start.
    virtual PlaybackHandle Play(ClipHandle clip, float volume, bool loop) = 0;
    virtual void Stop(PlaybackHandle playback) = 0;
    virtual void SetVolume(PlaybackHandle playback, float volume) = 0;
    // False once a non-looping playback has reached the clip's end, or was stopped.
    virtual bool IsPlaying(PlaybackHandle playback) const = 0;
};

}  // namespace meadow
