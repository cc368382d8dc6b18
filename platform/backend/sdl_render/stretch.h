#pragma once
// A picture stretched to another size, bilinear over alpha-weighted colour (no dark fringes round
// soft edges), halved first by averaging while it is more than twice the size (a strong shrink
// keeps its detail smooth). Any window of the result can be made alone, pixel for pixel what the
// whole would hold there: a quad bigger than the screen is stretched only where it shows.

#include <cstdint>
#include <vector>

namespace meadow {

struct PixelsView {
    const std::uint32_t* pixels = nullptr;  // ARGB8888, rows from the top
    int width = 0, height = 0;
    int pitch = 0;  // pixels a row
};

struct OwnedPixels {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    PixelsView View() const { return {pixels.data(), width, height, width}; }
};

struct Window {
    int x = 0, y = 0, width = 0, height = 0;
};

// `a` and `b` mixed, `weight` 256ths of `b`: red, green and blue, rounded, red and blue side by
// side in one word; no alpha.
inline std::uint32_t MixRgb(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t rb = ((a & 0xff00ffu) * keep + (b & 0xff00ffu) * weight + 0x800080u) >> 8;
    const std::uint32_t g = ((a & 0xff00u) * keep + (b & 0xff00u) * weight + 0x8000u) >> 8;
    return (rb & 0xff00ffu) | (g & 0xff00u);
}

// Half the size (rounded up), each pixel the average of up to four, alpha-weighted.
OwnedPixels Halve(const PixelsView& source);

// The window `part` of `source` stretched to width x height, into `out` (part.width x part.height,
// `outPitch` pixels a row). A source more than twice the size is halved first, on every call:
// keep the halves (Halve) of a picture stretched often.
void Stretch(const PixelsView& source, int width, int height, const Window& part, std::uint32_t* out, int outPitch);

}  // namespace meadow
