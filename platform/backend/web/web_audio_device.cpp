/*
 * Keeps the books for sounds that the page itself plays. Loading or decoding a clip records its
 * length under a new handle before the page is told to prepare it, and Play turns that length into
 * an end time. IsPlaying then compares that time with the clock, so no word from the page is
 * needed to know that a sound is over. Pausing stops this clock, and resuming shifts the stored
 * end times by the time spent away.
 */
#include "platform/backend/web/web_audio_device.h"

#include <iterator>
#include <limits>

#include "platform/backend/web/canvas_renderer.h"
#include "platform/backend/web/js_bridge.h"
#include "platform/backend/web/web_metrics.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"

namespace meadow {
namespace {

// The caller must have checked that `size` bytes, at most 8, exist from `at` on. Going through
// unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher bits. The
// bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Walks the chunks after the 12-byte RIFF header. The "fmt " chunk has to come before "data", as
// the length needs its rate and frame size: 176400 data bytes in frames of 4 at a rate of 44100
// make 1 second.
std::optional<double> WavLength(std::string_view bytes) {
    std::uint64_t rate = 0, frameBytes = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        if (id == "fmt " && at + 8 + 16 <= bytes.size()) {
            rate = LittleEndian(bytes, at + 12, 4);
            frameBytes = LittleEndian(bytes, at + 20, 2);
        } else if (id == "data") {
            if (rate == 0 || frameBytes == 0) return std::nullopt;
            // A header may claim more data than the file holds, so only the bytes present are
            // counted.
            const std::uint64_t data = std::min<std::uint64_t>(size, bytes.size() - at - 8);
            return static_cast<double>(data / frameBytes) / static_cast<double>(rate);
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The last page's granule position is the stream's length in samples, past the first page's pre-skip.
std::optional<double> VorbisLength(std::string_view bytes) {
    const std::size_t header = bytes.find("\x01vorbis");
    if (header == std::string_view::npos || header + 16 > bytes.size()) return std::nullopt;
    // In the identification header the 7-byte marker is followed by a 4-byte version and a 1-byte
    // channel count, which puts the rate at offset 12.
    const std::uint64_t rate = LittleEndian(bytes, header + 12, 4);
    const std::size_t last = bytes.rfind("OggS");
    if (rate == 0 || last == std::string_view::npos || last + 14 > bytes.size()) return std::nullopt;
    return static_cast<double>(LittleEndian(bytes, last + 6, 8)) / static_cast<double>(rate);
}

}  // namespace

std::optional<double> SoundFileLength(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return WavLength(bytes);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return VorbisLength(bytes);
    return std::nullopt;
}

WebAudioDevice::WebAudioDevice(const Resources& resources, std::shared_ptr<const AssetIndex> index)
    : m_resources(resources), m_index(std::move(index)) {}

double WebAudioDevice::Now() const { return m_paused ? m_pausedAt : meadow_js_now(); }

std::optional<DeviceClip> WebAudioDevice::LoadClip(std::string_view resourcePath) {
    const auto file = m_resources.Resolve(resourcePath);
    if (!file) return std::nullopt;
    const std::string relative = AssetRelative(m_resources, *file);
    const auto length = m_index->ClipLength(relative);
    // Without a length Play could not set an end time, so such a clip gets no handle at all.
    if (!length) {
        log::WarningOnce("undecodable clip:" + relative, "the asset index has no length for the clip " + relative);
        return std::nullopt;
    }
    const ClipHandle clip = m_nextClip++;
    m_lengths.emplace(clip, *length);
    meadow_js_load_clip(static_cast<int>(clip), SiteAddressOf(m_resources, file->string()).c_str());
    return DeviceClip{clip, *length};
}

std::optional<DeviceClip> WebAudioDevice::DecodeClip(std::string name, std::string_view bytes) {
    const auto length = SoundFileLength(bytes);
    if (!length) {
        log::WarningOnce("undecodable clip:" + name, "cannot read the sound " + name);
        return std::nullopt;
    }
    const ClipHandle clip = m_nextClip++;
    m_lengths.emplace(clip, *length);
    meadow_js_decode_clip(static_cast<int>(clip), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                          static_cast<int>(bytes.size()));
    return DeviceClip{clip, *length};
}

// Returns 0 for an unknown clip; real handles start at 1.
PlaybackHandle WebAudioDevice::Play(ClipHandle clip, float volume, bool loop) {
    const auto length = m_lengths.find(clip);
    if (length == m_lengths.end()) return 0;
    // Playbacks that ended are forgotten here, as nothing else tells of their end.
    const double now = Now();
    for (auto it = m_playing.begin(); it != m_playing.end();) it = it->second.endsAt <= now ? m_playing.erase(it) : std::next(it);
    const PlaybackHandle playback = m_nextPlayback++;
    const double endsAt = loop ? std::numeric_limits<double>::infinity() : now + length->second;
    m_playing.emplace(playback, Playback{endsAt});
    meadow_js_play(static_cast<double>(playback), static_cast<int>(clip), volume, loop ? 1 : 0);
    return playback;
}

// A playback already forgotten by Play, or stopped before, is ignored here and in SetVolume.
void WebAudioDevice::Stop(PlaybackHandle playback) {
    if (m_playing.erase(playback) > 0) meadow_js_stop(static_cast<double>(playback));
}

void WebAudioDevice::SetVolume(PlaybackHandle playback, float volume) {
    if (m_playing.count(playback)) meadow_js_set_volume(static_cast<double>(playback), volume);
}

bool WebAudioDevice::IsPlaying(PlaybackHandle playback) const {
    const auto it = m_playing.find(playback);
    return it != m_playing.end() && Now() < it->second.endsAt;
}

void WebAudioDevice::SetPaused(bool paused) {
    if (paused == m_paused) return;
    if (paused) {
        // Both branches ask the page directly: on resuming, Now() would still return m_pausedAt
        // and the time away would come out as 0.
        m_pausedAt = meadow_js_now();
    } else {
        // A sound due to end at 12, paused at 11 and resumed at 15, now ends at 16 and still has
        // its 1 second left. A loop's infinite end is unchanged by the sum.
        const double away = meadow_js_now() - m_pausedAt;
        for (auto& [handle, playback] : m_playing) playback.endsAt += away;
    }
    m_paused = paused;
    meadow_js_pause_audio(paused ? 1 : 0);
}

}  // namespace meadow
