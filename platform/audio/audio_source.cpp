/*
 * Plays a main clip and overlapping one-shots on the current device, keeping a record of handle,
 * device generation, start time and volume scale for each. StillPlaying is asked before a kept
 * handle is used, so playbacks of a replaced device count as ended. Update drops finished
 * one-shots and asks the world to wake when a clip is due to end.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace meadow {

double AudioSource::Now() const { return gameObject().world().time().realtimeSinceStartup(); }

bool AudioSource::StillPlaying(const Playing& p) const {
    // The generation is compared first, since a handle from an old device could name some other
    // playback on the new one.
    return p.deviceGeneration == Audio::DeviceGeneration() && Audio::Device().IsPlaying(p.handle);
}

std::optional<AudioSource::Playing> AudioSource::StartPlayback(const AudioClip& what, float volumeScale, bool looping) {
    const ClipHandle handle = Audio::HandleFor(what);
    if (!handle) return std::nullopt;
    const PlaybackHandle playback = Audio::Device().Play(handle, m_volume * volumeScale, looping);
    if (!playback) return std::nullopt;
    // The scale is kept apart from the source's volume so that SetVolume can apply it again: a
    // one-shot scaled 0.5 sounds at 0.25 under volume 0.5, and at 0.5 once the volume is 1.
    return Playing{playback, Audio::DeviceGeneration(), volumeScale, Now(), what.length, looping};
}

void AudioSource::Play() {
    if (m_main && StillPlaying(*m_main)) Audio::Device().Stop(m_main->handle);
    m_main.reset();
    if (clip) m_main = StartPlayback(*clip, 1, loop);
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (auto started = StartPlayback(*oneShot, volumeScale, false)) m_oneShots.push_back(*started);
}

void AudioSource::Stop() {
    if (m_main && StillPlaying(*m_main)) Audio::Device().Stop(m_main->handle);
    m_main.reset();
    for (const Playing& p : m_oneShots)
        if (StillPlaying(p)) Audio::Device().Stop(p.handle);
    m_oneShots.clear();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_main && StillPlaying(*m_main)) Audio::Device().SetVolume(m_main->handle, m_volume);
    for (const Playing& p : m_oneShots)
        if (StillPlaying(p)) Audio::Device().SetVolume(p.handle, m_volume * p.volumeScale);
}

bool AudioSource::isPlaying() const {
    return (m_main && StillPlaying(*m_main)) ||
           std::any_of(m_oneShots.begin(), m_oneShots.end(), [this](const Playing& p) { return StillPlaying(p); });
}

double AudioSource::time() const {
    if (!m_main || !StillPlaying(*m_main)) return 0;
    const double elapsed = Now() - m_main->startedAt;
    // Seven seconds into a three-second loop gives 1. The length test keeps fmod from a zero
    // divisor, which would give NaN.
    if (m_main->loop && m_main->length > 0) return std::fmod(elapsed, m_main->length);
    // The clock can run past the clip's length while the device still reports it playing.
    return std::min(elapsed, m_main->length);
}

void AudioSource::Update() {
    m_oneShots.erase(std::remove_if(m_oneShots.begin(), m_oneShots.end(),
                                    [this](const Playing& p) { return !StillPlaying(p); }),
                     m_oneShots.end());
    // Whoever watches isPlaying must see the end: wake the main loop when a clip should be over.
    auto wakeAtEnd = [this](const Playing& p) {
        if (!p.loop) gameObject().world().RequestWakeAfter(p.startedAt + p.length - Now());
    };
    if (m_main && StillPlaying(*m_main)) wakeAtEnd(*m_main);
    // Ended one-shots were erased above, so these need no further check.
    for (const Playing& p : m_oneShots) wakeAtEnd(p);
}

}  // namespace meadow
