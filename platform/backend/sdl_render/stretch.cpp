#include "platform/backend/sdl_render/stretch.h"

#include <algorithm>
#include <cmath>

namespace meadow {
namespace {

// Each channel of a pixel, alpha-weighted: what bilinear sums are taken of.
struct Weighted {
    std::uint32_t a, r, g, b;  // r, g, b already times a
};

Weighted Weigh(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    return {a, ((p >> 16) & 0xff) * a, ((p >> 8) & 0xff) * a, (p & 0xff) * a};
}

// Where each output column (or row) samples the source: the two neighbours and the weight of the
// second, in 256ths.
struct Tap {
    int first, second;
    std::uint32_t weight;
};

std::vector<Tap> Taps(int sourceSize, int size, int from, int count) {
    std::vector<Tap> taps(static_cast<std::size_t>(count));
    const double scale = static_cast<double>(sourceSize) / size;
    for (int i = 0; i < count; ++i) {
        const double at = std::clamp((from + i + 0.5) * scale - 0.5, 0.0, static_cast<double>(sourceSize - 1));
        const int first = static_cast<int>(at);
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceSize - 1),
                                             static_cast<std::uint32_t>(std::lround((at - first) * 256))};
    }
    return taps;
}

// Whether every pixel of the row from `first` to `last` (inclusive) is opaque.
bool OpaqueRow(const std::uint32_t* row, std::size_t first, std::size_t last) {
    std::uint32_t all = 0xff000000u;
    for (std::size_t x = first; x <= last; ++x) all &= row[x];
    return (all >> 24) == 0xff;
}

}  // namespace

OwnedPixels Halve(const PixelsView& s) {
    OwnedPixels out;
    out.width = (s.width + 1) / 2;
    out.height = (s.height + 1) / 2;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const std::uint32_t* top = s.pixels + static_cast<std::ptrdiff_t>(2 * y) * s.pitch;
        const std::uint32_t* bottom = s.pixels + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, s.height - 1)) * s.pitch;
        for (int x = 0; x < out.width; ++x) {
            const int x0 = 2 * x, x1 = std::min(2 * x + 1, s.width - 1);
            const std::uint32_t q[4] = {top[x0], top[x1], bottom[x0], bottom[x1]};
            std::uint32_t& to = out.pixels[static_cast<std::size_t>(y) * out.width + x];
            if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0) {
                to = 0;
            } else if (((q[0] & q[1] & q[2] & q[3]) >> 24) == 0xff) {
                std::uint32_t r = 0, g = 0, b = 0;
                for (std::uint32_t p : q) r += (p >> 16) & 0xff, g += (p >> 8) & 0xff, b += p & 0xff;
                to = 0xff000000u | ((r + 2) / 4) << 16 | ((g + 2) / 4) << 8 | ((b + 2) / 4);
            } else {
                float a = 0, r = 0, g = 0, b = 0;
                for (std::uint32_t p : q) {
                    const Weighted w = Weigh(p);
                    a += static_cast<float>(w.a), r += static_cast<float>(w.r), g += static_cast<float>(w.g),
                        b += static_cast<float>(w.b);
                }
                const float unweigh = 1 / a;
                auto channel = [unweigh](float c) { return static_cast<std::uint32_t>(std::min(255.0f, c * unweigh + 0.5f)); };
                to = static_cast<std::uint32_t>(a / 4 + 0.5f) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
            }
        }
    }
    return out;
}

void Stretch(const PixelsView& source, int width, int height, const Window& part, std::uint32_t* out, int outPitch) {
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0 || part.width <= 0 || part.height <= 0)
        return;
    // Halved while more than twice the size, so every source pixel counts.
    PixelsView s = source;
    OwnedPixels halved;
    while (s.width > 2 * width || s.height > 2 * height) {
        halved = Halve(s);
        s = halved.View();
    }
    const std::vector<Tap> columns = Taps(s.width, width, part.x, part.width);
    const std::vector<Tap> rows = Taps(s.height, height, part.y, part.height);
    // Only the columns the window samples (a close-up shows a small part of a big picture).
    const auto firstColumn = static_cast<std::size_t>(columns.front().first);
    const auto lastColumn = static_cast<std::size_t>(columns.back().second);
    const auto outColumns = static_cast<std::size_t>(part.width);
    // A source row opaque all along (most rows of a picture) mixed across once, its colours as they
    // are, red and blue side by side in one word, for the output rows that sample it.
    std::vector<std::uint32_t> opaqueAcross[2] = {std::vector<std::uint32_t>(outColumns),
                                                  std::vector<std::uint32_t>(outColumns)};
    int opaqueHeld[2] = {-1, -1};
    auto opaqueRowFor = [&](int sourceRow, int keepRow) -> const std::uint32_t* {
        for (std::size_t slot = 0; slot < 2; ++slot)
            if (opaqueHeld[slot] == sourceRow) return opaqueAcross[slot].data();
        const std::size_t slot = opaqueHeld[0] == keepRow ? 1 : 0;
        const std::uint32_t* from = s.pixels + static_cast<std::size_t>(sourceRow) * s.pitch;
        std::uint32_t* into = opaqueAcross[slot].data();
        for (std::size_t x = 0; x < outColumns; ++x) {
            const Tap& column = columns[x];
            into[x] = MixRgb(from[column.first], from[column.second], column.weight);
        }
        opaqueHeld[slot] = sourceRow;
        return into;
    };
    for (int y = 0; y < part.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        std::uint32_t* line = out + static_cast<std::size_t>(y) * outPitch;
        const std::uint32_t* topSource = s.pixels + static_cast<std::size_t>(row.first) * s.pitch;
        const std::uint32_t* bottomSource = s.pixels + static_cast<std::size_t>(row.second) * s.pitch;
        if (OpaqueRow(topSource, firstColumn, lastColumn) && OpaqueRow(bottomSource, firstColumn, lastColumn)) {
            const std::uint32_t* top = opaqueRowFor(row.first, row.second);
            const std::uint32_t* bottom = opaqueRowFor(row.second, row.first);
            for (std::size_t x = 0; x < outColumns; ++x) line[x] = 0xff000000u | MixRgb(top[x], bottom[x], row.weight);
            continue;
        }
        // Else pixel by pixel: nothing where all four are clear, the colours as they are where all
        // four are opaque, and else alpha-weighted, in integers.
        for (std::size_t x = 0; x < outColumns; ++x) {
            const Tap& column = columns[x];
            const std::uint32_t q[4] = {topSource[column.first], topSource[column.second], bottomSource[column.first],
                                        bottomSource[column.second]};
            if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0) {
                line[x] = 0;
                continue;
            }
            const std::uint32_t wx = column.weight, wy = row.weight;
            if ((q[0] & q[1] & q[2] & q[3]) >> 24 == 0xff) {
                line[x] = 0xff000000u | MixRgb(MixRgb(q[0], q[1], wx), MixRgb(q[2], q[3], wx), wy);
                continue;
            }
            const std::uint32_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
            // Alpha times 65536; colour times alpha times 65536 (below 2^32: 255 * 255 * 65536).
            std::uint32_t a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t weight = w[k] * (q[k] >> 24);
                a += weight;
                r += weight * ((q[k] >> 16) & 0xff), g += weight * ((q[k] >> 8) & 0xff), b += weight * (q[k] & 0xff);
            }
            if (a < 32768) {  // under half a step of alpha: nothing
                line[x] = 0;
                continue;
            }
            const float unweigh = 1 / static_cast<float>(a);
            auto channel = [unweigh](std::uint32_t c) {
                return static_cast<std::uint32_t>(std::min(255.0f, static_cast<float>(c) * unweigh + 0.5f));
            };
            line[x] = ((a + 32768) >> 16) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
}

}  // namespace meadow
