#pragma once
// The engine's sound: the current device, clips by resource path, and fire-and-forget one-shots.
//
//   Audio::PlayClipAtPoint("Sounds/onec/ButtonTap", {0, 0, 0});
//
// A missing clip plays nothing; the device's lookup logs it, once, as the cache asks only once.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/math.h"

namespace meadow {

class Audio {
public:
    // Until a backend sets its own: a recording device that finds no clips, so nothing sounds.
    static AudioDevice& Device();
    // Takes over `device` (nullptr: back to the default). Clips and playbacks of the old one are
    // forgotten; clips still held elsewhere are loaded again by path when next played.
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    // Counts device changes, so holders of handles can tell theirs went with the old device.
    static std::uint64_t DeviceGeneration();

    // The clip at a resource path, loaded once per device; nullptr when there is none.
    static ClipPtr LoadClip(std::string_view resourcePath);
    // A clip decoded from a sound file's bytes; nullptr when they are not a sound the device reads.
    static ClipPtr DecodeClip(std::string name, std::string_view bytes);
    // The device handle for `clip` on the current device (loading it again after a device change);
    // 0 when it cannot be played.
    static ClipHandle HandleFor(const AudioClip& clip);

    // Plays once, on a channel of its own that nothing waits for. Sounds are not placed in space:
    // `position` is where the caller says it comes from, kept for the callers' sake.
    static void PlayClipAtPoint(std::string_view resourcePath, Vec3 position, float volume = 1);
    static void PlayClipAtPoint(const ClipPtr& clip, Vec3 position, float volume = 1);
};

}  // namespace meadow
