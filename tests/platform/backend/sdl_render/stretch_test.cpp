#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/backend/sdl_render/stretch.h"

namespace meadow {
namespace {

struct StretchPicture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    PixelsView View() const { return {pixels.data(), width, height, width}; }
};

StretchPicture StretchGradient(int w, int h) {
    StretchPicture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint32_t>((x * 255 / w) << 24 | (y * 7 % 256) << 16 |
                                                                                        (x * 13 % 256) << 8 | 200);
    return p;
}

std::vector<std::uint32_t> Stretched(const StretchPicture& p, int w, int h, Window part) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(part.width * part.height));
    Stretch(p.View(), w, h, part, out.data(), part.width);
    return out;
}

TEST(Stretch, AnyWindowIsPixelForPixelWhatTheWholeHoldsThere) {
    const StretchPicture p = StretchGradient(37, 23);
    for (const auto& [w, h] : {std::pair{101, 67}, std::pair{20, 15}, std::pair{200, 9}}) {
        const auto whole = Stretched(p, w, h, {0, 0, w, h});
        for (const Window part : {Window{0, 0, w / 2, h / 3}, Window{w / 3, h / 2, w - w / 3, h - h / 2}, Window{w - 1, h - 1, 1, 1}}) {
            const auto window = Stretched(p, w, h, part);
            for (int y = 0; y < part.height; ++y)
                for (int x = 0; x < part.width; ++x)
                    ASSERT_EQ(window[static_cast<std::size_t>(y * part.width + x)],
                              whole[static_cast<std::size_t>((part.y + y) * w + part.x + x)])
                        << w << "x" << h << " at " << part.x + x << "," << part.y + y;
        }
    }
}

TEST(Stretch, SoftEdgesKeepTheirColourAndAStrongShrinkAverages) {
    // Red with alpha falling off to the right: no dark fringe where it fades.
    StretchPicture red{16, 4, std::vector<std::uint32_t>(64)};
    for (int i = 0; i < 64; ++i) red.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>((255 - (i % 16) * 16) << 24) | 0xff0000u;
    for (std::uint32_t p : Stretched(red, 40, 10, {0, 0, 40, 10}))
        if (p >> 24) {
            EXPECT_EQ(p & 0xffffffu, 0xff0000u);
        }

    // A fine black and white checkerboard shrunk eight times: grey, not black or white.
    StretchPicture board{64, 64, std::vector<std::uint32_t>(64 * 64)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) board.pixels[static_cast<std::size_t>(y * 64 + x)] = (x + y) % 2 ? 0xffffffffu : 0xff000000u;
    for (std::uint32_t p : Stretched(board, 8, 8, {0, 0, 8, 8})) EXPECT_NEAR(static_cast<int>(p & 0xff), 128, 3);
}

}  // namespace
}  // namespace meadow
