/*
 * Picks a reader by a clip's first bytes, not by its name: WAV goes to SDL, Ogg to libvorbisfile,
 * and other data has no length. A file and a clip in memory take the same path through the helpers
 * and end in Logged, which warns when a clip cannot be measured. A path the finder does not know
 * returns earlier, without that warning.
 */
#include "platform/backend/sdl_offscreen/file_clip_lengths.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/io/log.h"

namespace meadow {
namespace {

// libvorbisfile reading from memory.
struct Memory {
    std::string_view bytes;
    std::size_t at = 0;
};

// Copies what is left when more is asked for: with 10 bytes remaining, a request for 1 x 4096
// returns 10, and the next returns 0, the end of the data. The subtraction cannot wrap, because
// MemorySeek keeps the position within the bytes.
std::size_t MemoryRead(void* into, std::size_t size, std::size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    const std::size_t n = std::min(size * count, m->bytes.size() - m->at);
    std::memcpy(into, m->bytes.data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

// A target outside 0..size is refused and the position stays put. The size itself is allowed,
// since libvorbisfile seeks to the end and asks MemoryTell how long the data is.
int MemorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    const auto size = static_cast<ogg_int64_t>(m->bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at) : size;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    m->at = static_cast<std::size_t>(to);
    return 0;
}

long MemoryTell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

// Takes over a file that opened and clears it on both ways out; one that failed to open holds
// nothing to clear.
std::optional<double> VorbisLength(OggVorbis_File& file, bool opened) {
    if (!opened) return std::nullopt;
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    if (seconds < 0) return std::nullopt;
    return seconds;
}

std::optional<double> WavLength(SDL_RWops* rw) {
    SDL_AudioSpec wav{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // The 1 makes SDL close the stream, on failure too, so callers must not close it again.
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &samples, &bytes)) return std::nullopt;
    SDL_FreeWAV(samples);
    // Bytes per second: 22050 Hz, mono, 16 bits gives 44100, so 88200 bytes last 2 seconds.
    const double perSecond = static_cast<double>(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    if (perSecond <= 0) return std::nullopt;
    return bytes / perSecond;
}

bool IsOgg(std::string_view head) { return head.substr(0, 4) == "OggS"; }
// RIFF also holds other formats, hence the second tag. The size is tested first because substr(8)
// throws on a shorter head.
bool IsWav(std::string_view head) { return head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE"; }

std::optional<double> Logged(std::optional<double> length, const std::string& what) {
    if (!length) log::WarningOnce("undecodable clip:" + what, "cannot read the length of the clip " + what);
    return length;
}

}  // namespace

FileClipLengths::FileClipLengths(AssetLookup::Finder resource) : m_resource(std::move(resource)) {}

std::optional<double> FileClipLengths::ResourceLength(std::string_view resourcePath) {
    const auto file = m_resource ? m_resource(resourcePath) : std::nullopt;
    if (!file) return std::nullopt;
    const std::string what(resourcePath);
    char head[12] = {};
    SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb");
    const std::size_t got = rw ? SDL_RWread(rw, head, 1, sizeof head) : 0;
    const std::string_view start(head, got);
    if (rw && IsWav(start)) {
        // Reading the head moved the stream on; the WAV reader needs it from the RIFF tag.
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        return Logged(WavLength(rw), what);
    }
    if (rw) SDL_RWclose(rw);
    if (IsOgg(start)) {
        // Only the headers and the last page are read.
        OggVorbis_File vorbis;
        return Logged(VorbisLength(vorbis, ov_fopen(file->c_str(), &vorbis) == 0), what);
    }
    return Logged(std::nullopt, what);
}

std::optional<double> FileClipLengths::BytesLength(std::string_view name, std::string_view bytes) {
    const std::string what(name);
    if (IsWav(bytes))
        return Logged(WavLength(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))), what);
    if (IsOgg(bytes)) {
        Memory memory{bytes};
        OggVorbis_File vorbis;
        // No close callback: the bytes belong to the caller and are only read until VorbisLength
        // returns.
        const ov_callbacks callbacks{MemoryRead, MemorySeek, nullptr, MemoryTell};
        return Logged(VorbisLength(vorbis, ov_open_callbacks(&memory, &vorbis, nullptr, 0, callbacks) == 0), what);
    }
    return Logged(std::nullopt, what);
}

}  // namespace meadow
