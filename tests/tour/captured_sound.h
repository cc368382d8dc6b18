#pragma once
// What the window played, as SDL's disk audio driver wrote it (16-bit stereo at 44.1 kHz, what the
// game's mixer asks for), read as stretches of sound between silences.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace meadow::testing {

struct SoundStretch {
    double start = 0, end = 0;  // seconds into the capture
    double length() const { return end - start; }
};

class CapturedSound {
public:
    // Nothing when the file cannot be read.
    static std::optional<CapturedSound> Read(const std::filesystem::path& raw);

    double seconds() const { return static_cast<double>(m_loud.size()) * kSlice; }
    // Where something sounded; silences shorter than `bridge` (between two notes) do not split one.
    std::vector<SoundStretch> Stretches(double bridge = 0.25) const;
    // One character per tenth of a second, '#' where anything sounded: for failure messages.
    std::string Timeline() const;

    static constexpr double kSlice = 0.01;  // seconds judged at a time

private:
    std::vector<bool> m_loud;  // per slice: louder than the faintest a mixer leaves (-50 dB)
};

}  // namespace meadow::testing
