/*
 * Stands in front of an audio device that may arrive later. Until Attach, a clip is known by its
 * length and a playback by the time it ends; afterwards calls are passed on to the device. Callers
 * hold this class's own handles throughout, mapped to the device's through the onDevice fields, so
 * a handle given out before Attach still names the same clip or playback.
 */
#include "platform/audio/deferred_audio_device.h"

#include <limits>

#include "platform/core/world.h"

namespace meadow {

DeferredAudioDevice::DeferredAudioDevice(std::unique_ptr<ClipLengthReader> lengths, std::function<double()> now)
    : m_lengths(std::move(lengths)), m_now(std::move(now)) {}

// With neither an injected clock nor a current world the time stands at 0, so silent playbacks
// make no progress.
double DeferredAudioDevice::Now() const {
    if (m_now) return m_now();
    World* world = World::CurrentOrNull();
    return world ? world->time().realtimeSinceStartup() : 0;
}

bool DeferredAudioDevice::SilentlyPlaying(const Playback& p) const { return Now() < p.endsAt; }

ClipHandle DeferredAudioDevice::AddClip(Clip clip) {
    m_clips.push_back(std::move(clip));
    // The handle is the index plus one, taken after the push: the first clip gets 1, and 0 is left
    // to mean none. Entries must keep their places, since a clip is found at handle - 1.
    return static_cast<ClipHandle>(m_clips.size());
}

std::optional<DeviceClip> DeferredAudioDevice::LoadClip(std::string_view resourcePath) {
    if (auto it = m_byPath.find(resourcePath); it != m_byPath.end())
        return DeviceClip{it->second, m_clips[it->second - 1].length};
    Clip clip;
    clip.path = std::string(resourcePath);
    if (m_device) {
        const auto loaded = m_device->LoadClip(resourcePath);
        if (!loaded) return std::nullopt;
        clip.onDevice = loaded->handle;
        clip.length = loaded->lengthSeconds;
    } else {
        const auto length = m_lengths ? m_lengths->ResourceLength(resourcePath) : std::nullopt;
        if (!length) return std::nullopt;
        clip.length = *length;
    }
    const double length = clip.length;
    const ClipHandle handle = AddClip(std::move(clip));
    m_byPath.emplace(std::string(resourcePath), handle);
    return DeviceClip{handle, length};
}

// Nothing is entered in m_byPath here, so a successful call makes a new clip even under a name
// used before.
std::optional<DeviceClip> DeferredAudioDevice::DecodeClip(std::string name, std::string_view bytes) {
    Clip clip;
    clip.path = std::move(name);
    clip.decoded = true;
    if (m_device) {
        const auto decoded = m_device->DecodeClip(clip.path, bytes);
        if (!decoded) return std::nullopt;
        clip.onDevice = decoded->handle;
        clip.length = decoded->lengthSeconds;
    } else {
        const auto length = m_lengths ? m_lengths->BytesLength(clip.path, bytes) : std::nullopt;
        if (!length) return std::nullopt;
        clip.length = *length;
        // Kept so that Attach can decode the clip on the device.
        clip.bytes = std::string(bytes);
    }
    const double length = clip.length;
    return DeviceClip{AddClip(std::move(clip)), length};
}

void DeferredAudioDevice::Attach(std::unique_ptr<AudioDevice> device) {
    m_device = std::move(device);
    if (!m_device) return;
    // Clips are updated in place, so handles already given out still match. One the device cannot
    // load gets 0, and Play then returns 0 for it.
    for (Clip& clip : m_clips) {
        const auto loaded = clip.decoded ? m_device->DecodeClip(clip.path, clip.bytes) : m_device->LoadClip(clip.path);
        clip.onDevice = loaded ? loaded->handle : 0;
        clip.bytes.clear();
    }
    for (auto it = m_playbacks.begin(); it != m_playbacks.end();) {
        Playback& p = it->second;
        const ClipHandle onDevice = m_clips[p.clip - 1].onDevice;
        // A 2-second clip started silently at 10 ends at 12: with Attach at 11 it starts on the
        // device, from its beginning; with Attach at 13 it is dropped.
        if (!SilentlyPlaying(p) || !onDevice) {
            it = m_playbacks.erase(it);
            continue;
        }
        p.onDevice = m_device->Play(onDevice, p.volume, p.loop);
        ++it;
    }
}

PlaybackHandle DeferredAudioDevice::Play(ClipHandle clip, float volume, bool loop) {
    if (clip == 0 || clip > m_clips.size()) return 0;
    Playback p{clip, volume, loop};
    if (m_device) {
        const ClipHandle onDevice = m_clips[clip - 1].onDevice;
        p.onDevice = onDevice ? m_device->Play(onDevice, volume, loop) : 0;
        if (!p.onDevice) return 0;
    } else {
        // An infinite end time keeps a silent loop playing until it is stopped or a device takes
        // over.
        p.endsAt = loop ? std::numeric_limits<double>::infinity() : Now() + m_clips[clip - 1].length;
    }
    // Forget what has ended, so a long run does not pile them up.
    for (auto it = m_playbacks.begin(); it != m_playbacks.end();)
        it = IsPlaying(it->first) ? std::next(it) : m_playbacks.erase(it);
    const PlaybackHandle handle = m_nextPlayback++;
    // Entered after the sweep above, which therefore cannot remove the playback just started,
    // however short its clip.
    m_playbacks[handle] = p;
    return handle;
}

void DeferredAudioDevice::Stop(PlaybackHandle playback) {
    auto it = m_playbacks.find(playback);
    if (it == m_playbacks.end()) return;
    if (m_device && it->second.onDevice) m_device->Stop(it->second.onDevice);
    m_playbacks.erase(it);
}

void DeferredAudioDevice::SetVolume(PlaybackHandle playback, float volume) {
    auto it = m_playbacks.find(playback);
    if (it == m_playbacks.end()) return;
    // Stored even without a device, so that Attach starts the playback at the latest volume.
    it->second.volume = volume;
    if (m_device && it->second.onDevice) m_device->SetVolume(it->second.onDevice, volume);
}

bool DeferredAudioDevice::IsPlaying(PlaybackHandle playback) const {
    auto it = m_playbacks.find(playback);
    if (it == m_playbacks.end()) return false;
    // Once a device is attached it alone decides, and endsAt no longer counts.
    return m_device ? m_device->IsPlaying(it->second.onDevice) : SilentlyPlaying(it->second);
}

}  // namespace meadow
