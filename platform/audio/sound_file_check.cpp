/*
 * Tries the bytes as a RIFF/WAVE file, then as an Ogg stream, and accepts them if either walk
 * succeeds. Each walk moves an offset from one chunk or page to the next, comparing the stated
 * length with the bytes left. WAVE is judged by its format fields and data size, Ogg by its page
 * checksums and its begin and end flags.
 */
#include "platform/audio/sound_file_check.h"

#include <array>
#include <cstdint>

namespace meadow {
namespace {

constexpr std::uint32_t kStreamedSize = 0xFFFFFFFF;  // written by recorders that never came back to it

// Reads up to 4 bytes as a little-endian number, last byte first: 0x44 0xAC gives 0xAC44, or
// 44100. The cast keeps bytes from 0x80 up from being sign-extended. The caller must have checked
// that the bytes exist.
std::uint32_t Little(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

bool PlausibleFormat(std::string_view chunk) {
    if (chunk.size() < 16) return false;
    const std::uint32_t tag = Little(chunk, 0, 2), channels = Little(chunk, 2, 2), rate = Little(chunk, 4, 4);
    const std::uint32_t blockAlign = Little(chunk, 12, 2), bits = Little(chunk, 14, 2);
    const bool knownTag = tag == 1 || tag == 3 || tag == 0xFFFE;  // PCM, IEEE float, extensible
    return knownTag && channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 384000 && blockAlign > 0 &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

// The RIFF size is not trusted (streaming writers leave it wrong): the chunks are walked over the bytes
// that are there, and the data chunk must hold all it says it holds.
bool IsWholeWave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return false;
    bool format = false;
    std::uint32_t blockAlign = 0;
    // A tail too short for an 8-byte chunk header ends the walk, and the file fails for want of a
    // data chunk.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t left = bytes.size() - body;
        if (id == "data") {
            // The format must come first, since the data is measured against its blockAlign.
            if (!format) return false;
            // Neither size gives a length to compare with, so one whole block of samples is
            // enough.
            if (size == 0 || size == kStreamedSize) return left >= blockAlign;
            return size <= left && size >= blockAlign;
        }
        if (size > left) return false;
        if (id == "fmt ") {
            format = PlausibleFormat(bytes.substr(body, size));
            if (!format) return false;
            blockAlign = Little(bytes, body + 12, 2);
        }
        // Chunks are padded to an even length and the pad byte is not counted in the size: a body
        // at 20 with size 17 puts the next chunk at 38.
        at = body + size + (size % 2);
    }
    return false;
}

// The CRC-32 that Ogg uses: high bit first, starting from 0, with no final inversion. The common
// zip CRC gives other values.
std::uint32_t OggCrc(std::string_view page) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum field itself counts as zeros.
        const auto byte = (i >= 22 && i < 26) ? 0u : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

// Every page whole with a good checksum, the first beginning the stream and the last ending it.
bool IsWholeOgg(std::string_view bytes) {
    constexpr std::size_t kHeader = 27;
    constexpr unsigned kBeginsStream = 0x02, kEndsStream = 0x04;
    bool first = true;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < kHeader || bytes.substr(at, 4) != "OggS" || bytes[at + 4] != 0) return false;
        const auto flags = static_cast<unsigned char>(bytes[at + 5]);
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        if (bytes.size() - at < kHeader + segments) return false;
        std::size_t length = kHeader + segments;
        // The segment table holds the body's length in pieces: 255, 255 and 10 make a page of 27 +
        // 3 + 520 = 550 bytes.
        for (std::size_t s = 0; s < segments; ++s) length += static_cast<unsigned char>(bytes[at + kHeader + s]);
        if (bytes.size() - at < length) return false;
        const std::string_view page = bytes.substr(at, length);
        if (OggCrc(page) != Little(page, 22, 4)) return false;
        if (first && !(flags & kBeginsStream)) return false;
        first = false;
        at += length;
        // Bytes after the ending page fail the check, and so does running out of pages before one
        // carries this flag.
        if (flags & kEndsStream) return at == bytes.size();
    }
    return false;
}

}  // namespace

bool IsWholeSoundFile(std::string_view bytes) { return IsWholeWave(bytes) || IsWholeOgg(bytes); }

}  // namespace meadow
