#include "platform/backend/sdl_render/turn.h"

#include <algorithm>
#include <cmath>

namespace meadow {

void Turn(const PixelsView& source, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], std::uint32_t* out, int width,
          int height, int outPitch) {
    // A point is top left + s (top right - top left) + t (bottom left - top left).
    const Vec2 origin = corners[1], across = corners[2] - corners[1], down = corners[0] - corners[1];
    const float det = across.x * down.y - across.y * down.x;
    for (int y = 0; y < height; ++y) std::fill_n(out + static_cast<std::ptrdiff_t>(y) * outPitch, width, 0u);
    if (std::abs(det) < 1e-3f || source.width <= 0 || source.height <= 0) return;
    // Pixels from the sides: for s, the height of the quad over `down`; for t, over `across`.
    const float acrossPixels = std::abs(det) / std::max(1e-3f, down.Length());
    const float downPixels = std::abs(det) / std::max(1e-3f, across.Length());
    const Vec2 uvOrigin = uvs[1], uvAcross = uvs[2] - uvs[1], uvDown = uvs[0] - uvs[1];
    const float w = static_cast<float>(source.width), h = static_cast<float>(source.height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * outPitch;
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f - origin.x, py = static_cast<float>(y) + 0.5f - origin.y;
            const float s = (px * down.y - py * down.x) / det, t = (across.x * py - across.y * px) / det;
            const float edge = std::min(std::min(s, 1 - s) * acrossPixels, std::min(t, 1 - t) * downPixels) + 0.5f;
            if (edge <= 0) continue;
            const float coverage = std::min(1.0f, edge);
            const float u = uvOrigin.x + s * uvAcross.x + t * uvDown.x, v = uvOrigin.y + s * uvAcross.y + t * uvDown.y;
            const float sx = std::clamp(u * w - 0.5f, 0.0f, w - 1), sy = std::clamp(v * h - 0.5f, 0.0f, h - 1);
            const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
            const int x1 = std::min(x0 + 1, source.width - 1), y1 = std::min(y0 + 1, source.height - 1);
            const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            const std::uint32_t q[4] = {source.pixels[static_cast<std::ptrdiff_t>(y0) * source.pitch + x0],
                                        source.pixels[static_cast<std::ptrdiff_t>(y0) * source.pitch + x1],
                                        source.pixels[static_cast<std::ptrdiff_t>(y1) * source.pitch + x0],
                                        source.pixels[static_cast<std::ptrdiff_t>(y1) * source.pitch + x1]};
            const float weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const float alpha = static_cast<float>(q[k] >> 24) * weight[k];
                a += alpha;
                r += alpha * static_cast<float>((q[k] >> 16) & 0xff);
                g += alpha * static_cast<float>((q[k] >> 8) & 0xff);
                b += alpha * static_cast<float>(q[k] & 0xff);
            }
            const auto alpha = static_cast<std::uint32_t>(std::lround(a * coverage));
            if (alpha == 0) continue;
            const float unweigh = 1 / a;
            auto channel = [unweigh](float c) { return static_cast<std::uint32_t>(std::min(255.0f, c * unweigh + 0.5f)); };
            line[x] = alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
}

}  // namespace meadow
