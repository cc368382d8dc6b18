#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/backend/sdl_render/turn.h"
#include "tests/platform/backend/support/bilinear_reference.h"

namespace meadow {
namespace {

// The picture at (u, v) (pixel centres at whole numbers, clamped at the edges), bilinear over
// alpha-weighted colour in doubles: what a turned pixel well inside its quad must be, within the
// rounding of its weights.
std::uint32_t TurnReference(const OwnedPixels& p, double u, double v) {
    u = std::clamp(u, 0.0, p.width - 1.0), v = std::clamp(v, 0.0, p.height - 1.0);
    const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
    const int x1 = std::min(x0 + 1, p.width - 1), y1 = std::min(y0 + 1, p.height - 1);
    const double fx = u - x0, fy = v - y0;
    auto at = [&p](int x, int y) { return p.pixels[static_cast<std::size_t>(y * p.width + x)]; };
    const std::uint32_t q[4] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
    return testing_support::BilinearReference(q, fx, fy);
}

TEST(Turn, EveryPixelWellInsideTheQuadIsTheBilinearSampleOfWhereItFalls) {
    // Opaque, clear and soft runs, so that neighbours of every kind meet in the pixels turned
    // several at a time; turned every way, grown and shrunk.
    std::srand(5);
    for (int picture = 0; picture < 60; ++picture) {
        OwnedPixels p{{}, 4 + std::rand() % 60, 4 + std::rand() % 60};
        p.pixels.resize(static_cast<std::size_t>(p.width * p.height));
        std::uint32_t alpha = 255;
        for (std::uint32_t& px : p.pixels) {
            if (std::rand() % 8 == 0) alpha = std::rand() % 4 == 0 ? 0 : std::rand() % 4 == 0 ? std::rand() % 256 : 255;
            px = alpha << 24 | (static_cast<std::uint32_t>(std::rand()) & 0xffffffu);
        }
        const double degrees = std::rand() % 360, scale = 0.6 + (std::rand() % 100) / 50.0;
        const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
        const double w = p.width * scale, h = p.height * scale, half = std::hypot(w, h) / 2 + 2;
        const int size = static_cast<int>(std::ceil(2 * half));
        // Corners: bottom left, top left, top right, bottom right.
        auto corner = [&](double dx, double dy) {
            return Vec2{static_cast<float>(half + dx * c - dy * s), static_cast<float>(half + dx * s + dy * c)};
        };
        const Vec2 corners[4] = {corner(-w / 2, h / 2), corner(-w / 2, -h / 2), corner(w / 2, -h / 2), corner(w / 2, h / 2)};
        const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        std::vector<std::uint32_t> out(static_cast<std::size_t>(size * size));
        Turn(p.View(), corners, uvs, out.data(), size, size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Where the pixel's centre is across and down the picture, in its pixels.
                const double dx = x + 0.5 - half, dy = y + 0.5 - half;
                const double across = (dx * c + dy * s) / scale + p.width / 2.0, down = (-dx * s + dy * c) / scale + p.height / 2.0;
                const double inset = 2 / scale;
                if (across < inset || down < inset || across > p.width - inset || down > p.height - inset) continue;
                const std::uint32_t got = out[static_cast<std::size_t>(y * size + x)];
                const std::uint32_t want = TurnReference(p, across - 0.5, down - 0.5);
                ASSERT_NEAR(static_cast<int>(got >> 24), static_cast<int>(want >> 24), 1)
                    << "picture " << picture << " at " << x << "," << y;
                if ((want >> 24) < 16) continue;  // the colour of next to nothing is noise
                for (int shift : {16, 8, 0})
                    ASSERT_NEAR(static_cast<int>((got >> shift) & 0xff), static_cast<int>((want >> shift) & 0xff), 3)
                        << "picture " << picture << " at " << x << "," << y << " channel " << shift;
            }
    }
}

}  // namespace
}  // namespace meadow
