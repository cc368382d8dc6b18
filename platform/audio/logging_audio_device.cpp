/*
 * Forwards each call to the wrapped device and keeps two records beside it. The path or name of a
 * clip is stored under its handle when it loads, and Play looks it up there to write a log entry
 * stamped with the current world's clock.
 */
#include "platform/audio/logging_audio_device.h"

#include "platform/core/world.h"

namespace meadow {

LoggingAudioDevice::LoggingAudioDevice(std::unique_ptr<AudioDevice> inner) : m_inner(std::move(inner)) {}

std::vector<HeardSound> LoggingAudioDevice::HeardSince(double gameTime) const {
    std::vector<HeardSound> out;
    for (const HeardSound& s : m_heard)
        if (s.gameTime >= gameTime) out.push_back(s);
    return out;
}

std::optional<DeviceClip> LoggingAudioDevice::LoadClip(std::string_view resourcePath) {
    auto clip = m_inner->LoadClip(resourcePath);
    if (clip) m_names[clip->handle] = std::string(resourcePath);
    return clip;
}

std::optional<DeviceClip> LoggingAudioDevice::DecodeClip(std::string name, std::string_view bytes) {
    // Passed as a copy, because the name is still needed for the record below.
    auto clip = m_inner->DecodeClip(name, bytes);
    if (clip) m_names[clip->handle] = std::move(name);
    return clip;
}

PlaybackHandle LoggingAudioDevice::Play(ClipHandle clip, float volume, bool loop) {
    const PlaybackHandle playback = m_inner->Play(clip, volume, loop);
    if (!playback) return 0;
    HeardSound heard;
    // Without a current world both times stay at their default of 0.
    if (World* world = World::CurrentOrNull()) {
        heard.gameTime = world->time().time();
        heard.realTime = world->time().realtimeSinceStartup();
    }
    auto name = m_names.find(clip);
    // A handle that was not loaded through this wrapper is logged with an empty path.
    heard.path = name != m_names.end() ? name->second : std::string();
    heard.volume = volume;
    heard.loop = loop;
    m_heard.push_back(std::move(heard));
    return playback;
}

}  // namespace meadow
