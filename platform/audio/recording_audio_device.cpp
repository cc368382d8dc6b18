/*
 * Simulates playback with arithmetic: a clip is a path and a length, and a playback is the real
 * time at which it ends. Loading asks the reader for a length and gives out a handle; Play turns
 * that handle into a log entry and an end time, which IsPlaying and PlayingCount compare with the
 * clock. Game time is recorded and filters the log, but does not end sounds.
 */
#include "platform/audio/recording_audio_device.h"

#include <algorithm>
#include <limits>

#include "platform/core/world.h"

namespace meadow {

RecordingAudioDevice::RecordingAudioDevice(std::unique_ptr<ClipLengthReader> lengths, std::function<Clock()> clock)
    : m_lengths(std::move(lengths)), m_clock(std::move(clock)) {}

// A given clock wins over the current world. With neither, time stands at 0.
RecordingAudioDevice::Clock RecordingAudioDevice::Now() const {
    if (m_clock) return m_clock();
    if (World* world = World::CurrentOrNull()) return {world->time().time(), world->time().realtimeSinceStartup()};
    return {};
}

DeviceClip RecordingAudioDevice::AddClip(std::string path, double length) {
    m_clips.push_back({std::move(path), length});
    // The handle is the size after the push, so the first clip gets 1 and 0 stays free to mean no
    // clip.
    return {static_cast<ClipHandle>(m_clips.size()), length};
}

std::optional<DeviceClip> RecordingAudioDevice::LoadClip(std::string_view resourcePath) {
    if (auto it = m_byPath.find(resourcePath); it != m_byPath.end())
        return DeviceClip{it->second, m_clips[it->second - 1].length};
    if (!m_lengths) return std::nullopt;
    const std::optional<double> length = m_lengths->ResourceLength(resourcePath);
    // A failure is not remembered, so the next load of this path asks the reader again.
    if (!length) return std::nullopt;
    const DeviceClip clip = AddClip(std::string(resourcePath), *length);
    m_byPath.emplace(std::string(resourcePath), clip.handle);
    return clip;
}

std::optional<DeviceClip> RecordingAudioDevice::DecodeClip(std::string name, std::string_view bytes) {
    if (!m_lengths) return std::nullopt;
    const std::optional<double> length = m_lengths->BytesLength(name, bytes);
    if (!length) return std::nullopt;
    // Decoded clips stay out of m_byPath: decoding one name twice gives two handles.
    return AddClip(std::move(name), *length);
}

PlaybackHandle RecordingAudioDevice::Play(ClipHandle clip, float volume, bool loop) {
    if (clip == 0 || clip > m_clips.size()) return 0;
    const Clip& c = m_clips[clip - 1];
    const Clock now = Now();
    m_heard.push_back({now.gameTime, now.realTime, c.path, volume, loop});
    // A 2.5 s clip started at real time 10 ends at 12.5, and at exactly 12.5 it no longer counts
    // as playing.
    const double endsAt = loop ? std::numeric_limits<double>::infinity() : now.realTime + c.length;
    // Forget what has ended, so a long run does not pile them up.
    for (auto it = m_playing.begin(); it != m_playing.end();) it = it->second <= now.realTime ? m_playing.erase(it) : ++it;
    const PlaybackHandle handle = m_nextPlayback++;
    m_playing[handle] = endsAt;
    return handle;
}

void RecordingAudioDevice::Stop(PlaybackHandle playback) { m_playing.erase(playback); }

bool RecordingAudioDevice::IsPlaying(PlaybackHandle playback) const {
    auto it = m_playing.find(playback);
    // An ended playback stays in the map until a later Play sweeps it out, so finding it is not
    // enough.
    return it != m_playing.end() && Now().realTime < it->second;
}

std::size_t RecordingAudioDevice::PlayingCount() const {
    const double now = Now().realTime;
    return static_cast<std::size_t>(
        std::count_if(m_playing.begin(), m_playing.end(), [now](const auto& p) { return now < p.second; }));
}

std::vector<HeardSound> RecordingAudioDevice::HeardSince(double gameTime) const {
    std::vector<HeardSound> out;
    std::copy_if(m_heard.begin(), m_heard.end(), std::back_inserter(out),
                 [gameTime](const HeardSound& s) { return s.gameTime >= gameTime; });
    return out;
}

}  // namespace meadow
