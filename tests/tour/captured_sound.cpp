/*
 * Turns raw 16-bit stereo samples into one loud-or-quiet flag per slice of kSlice seconds. Read
 * fills those flags, and Stretches and Timeline work from them alone, so times are no finer than a
 * slice.
 */
#include "tests/tour/captured_sound.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace meadow::testing {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kLoud = 100;  // of 32767

}  // namespace

std::optional<CapturedSound> CapturedSound::Read(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t frameBytes = kChannels * 2;
    const std::size_t sliceFrames = static_cast<std::size_t>(kRate * kSlice);
    const std::size_t frames = bytes.size() / frameBytes;
    CapturedSound out;
    // A slice is 441 frames, and a last part shorter than that is left out: 1000 frames give two
    // slices.
    for (std::size_t first = 0; first + sliceFrames <= frames; first += sliceFrames) {
        bool loud = false;
        for (std::size_t i = first * kChannels; i < (first + sliceFrames) * kChannels && !loud; ++i) {
            // Low byte first. Going through uint8_t keeps a negative char from spreading its sign
            // bits over the other byte.
            const auto lo = static_cast<std::uint8_t>(bytes[i * 2]), hi = static_cast<std::uint8_t>(bytes[i * 2 + 1]);
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
            // i runs over both channels' samples, so one loud sample on either side marks the
            // slice.
            loud = std::abs(static_cast<int>(sample)) > kLoud;
        }
        out.m_loud.push_back(loud);
    }
    return out;
}

std::vector<SoundStretch> CapturedSound::Stretches(double bridge) const {
    std::vector<SoundStretch> out;
    for (std::size_t i = 0; i < m_loud.size(); ++i) {
        if (!m_loud[i]) continue;
        const double start = static_cast<double>(i) * kSlice, end = start + kSlice;
        // With slices 10 and 30 loud, the gap is 0.30 - 0.11 = 0.19 s; under a bridge of 0.25 they
        // become one stretch from 0.10 to 0.31.
        if (!out.empty() && start - out.back().end < bridge)
            out.back().end = end;
        else
            out.push_back({start, end});
    }
    return out;
}

std::string CapturedSound::Timeline() const {
    std::string out;
    // Adding 0.5 rounds to the nearest whole number, so a quotient just under 10 still gives 10.
    const std::size_t perChar = static_cast<std::size_t>(0.1 / kSlice + 0.5);
    for (std::size_t i = 0; i < m_loud.size(); i += perChar) {
        bool loud = false;
        for (std::size_t j = i; j < i + perChar && j < m_loud.size(); ++j) loud = loud || m_loud[j];
        out += loud ? '#' : '.';
    }
    return out;
}

}  // namespace meadow::testing
