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

// Half the size (rounded up), each pixel the average of up to four, alpha-weighted.
std::vector<std::uint32_t> Halve(const PixelsView& s, int& width, int& height) {
    width = (s.width + 1) / 2;
    height = (s.height + 1) / 2;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t a = 0, r = 0, g = 0, b = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(2 * x + dx, s.width - 1), sy = std::min(2 * y + dy, s.height - 1);
                    const Weighted w = Weigh(s.pixels[static_cast<std::size_t>(sy) * s.pitch + sx]);
                    a += w.a, r += w.r, g += w.g, b += w.b, ++n;
                }
            const std::uint32_t alpha = (a + n / 2) / n;
            auto channel = [a](std::uint32_t c) { return a ? std::min<std::uint32_t>(255, (c + a / 2) / a) : 0; };
            out[static_cast<std::size_t>(y) * width + x] = alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    return out;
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

}  // namespace

void Stretch(const PixelsView& source, int width, int height, const Window& part, std::uint32_t* out, int outPitch) {
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return;
    // Halved while more than twice the size, so every source pixel counts.
    PixelsView s = source;
    std::vector<std::uint32_t> halved;
    while (s.width > 2 * width || s.height > 2 * height) {
        int w = 0, h = 0;
        halved = Halve(s, w, h);
        s = {halved.data(), w, h, w};
    }
    const std::vector<Tap> columns = Taps(s.width, width, part.x, part.width);
    const std::vector<Tap> rows = Taps(s.height, height, part.y, part.height);
    for (int y = 0; y < part.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const std::uint32_t* top = s.pixels + static_cast<std::size_t>(row.first) * s.pitch;
        const std::uint32_t* bottom = s.pixels + static_cast<std::size_t>(row.second) * s.pitch;
        std::uint32_t* line = out + static_cast<std::size_t>(y) * outPitch;
        for (int x = 0; x < part.width; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            const std::uint32_t q[4] = {top[column.first], top[column.second], bottom[column.first],
                                        bottom[column.second]};
            const std::uint32_t wx = column.weight, wy = row.weight;
            const std::uint32_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
            if ((q[0] & q[1] & q[2] & q[3]) >> 24 == 0xff) {
                // Opaque all round, as most of a picture is: the colours as they are.
                std::uint32_t r = 0, g = 0, b = 0;
                for (int k = 0; k < 4; ++k)
                    r += w[k] * ((q[k] >> 16) & 0xff), g += w[k] * ((q[k] >> 8) & 0xff), b += w[k] * (q[k] & 0xff);
                line[x] = 0xff000000u | ((r + 32768) >> 16) << 16 | ((g + 32768) >> 16) << 8 | ((b + 32768) >> 16);
                continue;
            }
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const Weighted p = Weigh(q[k]);
                const auto weight = static_cast<float>(w[k]);
                a += weight * static_cast<float>(p.a), r += weight * static_cast<float>(p.r);
                g += weight * static_cast<float>(p.g), b += weight * static_cast<float>(p.b);
            }
            if (a < 32768) {  // under half a step of alpha: nothing
                line[x] = 0;
                continue;
            }
            // a is alpha times 65536; r, g, b colour times alpha times 65536.
            const float unweigh = 1 / a;
            auto channel = [unweigh](float c) {
                return static_cast<std::uint32_t>(std::min(255.0f, c * unweigh + 0.5f));
            };
            const auto alpha = static_cast<std::uint32_t>(a / 65536 + 0.5f);
            line[x] = alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
}

}  // namespace meadow
