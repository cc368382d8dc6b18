/*
 * Tests the picture stretch by asking for windows of a stretched picture and comparing them with
 * an answer got another way. A window is held against the same place in the whole, flat red and a
 * checkerboard against colours known beforehand, and mixed pixels against two references worked
 * out one pixel at a time: one in doubles, allowed to differ by one, and one in integers that must
 * agree to the bit. Both references read just four neighbours, so the sizes used with them never
 * shrink a side below half.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/backend/sdl_render/stretch.h"
#include "tests/platform/backend/support/bilinear_reference.h"

namespace meadow {
namespace {

// Pixels are 32-bit words with alpha on top, then red, green and blue, packed without gaps, so the
// width is also the row step. View points into the vector and is good only while the picture lives
// and its pixels are not resized.
struct StretchPicture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    PixelsView View() const { return {pixels.data(), width, height, width}; }
};

// Alpha climbs from left to right (for w = 37 from 0 to 248) while green wraps at 256, as at x =
// 20, where 260 becomes 4. A window read from a shifted place therefore shows up as different
// pixels.
StretchPicture StretchGradient(int w, int h) {
    StretchPicture p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint32_t>((x * 255 / w) << 24 | (y * 7 % 256) << 16 |
                                                                                        (x * 13 % 256) << 8 | 200);
    return p;
}

// `part` is measured in the stretched w x h picture, not in the source. The result holds that
// window alone, its rows part.width apart.
std::vector<std::uint32_t> Stretched(const StretchPicture& p, int w, int h, Window part) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(part.width * part.height));
    Stretch(p.View(), w, h, part, out.data(), part.width);
    return out;
}

TEST(Stretch, AnyWindowIsPixelForPixelWhatTheWholeHoldsThere) {
    const StretchPicture p = StretchGradient(37, 23);
    // One size grows both ways, one shrinks both ways, and 200x9 grows across while shrinking
    // down. The windows touch the first corner, the last corner, and the very last pixel alone.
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
    // Alpha falls by 16 a column, from 255 to 15, while the colour stays pure red. Any mix of
    // equal colours weighted by alpha must give that colour back exactly, hence the strict
    // comparison.
    for (int i = 0; i < 64; ++i) red.pixels[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>((255 - (i % 16) * 16) << 24) | 0xff0000u;
    for (std::uint32_t p : Stretched(red, 40, 10, {0, 0, 40, 10}))
        if (p >> 24) {
            EXPECT_EQ(p & 0xffffffu, 0xff0000u);
        }

    // A fine black and white checkerboard shrunk eight times: grey, not black or white.
    StretchPicture board{64, 64, std::vector<std::uint32_t>(64 * 64)};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) board.pixels[static_cast<std::size_t>(y * 64 + x)] = (x + y) % 2 ? 0xffffffffu : 0xff000000u;
    // Half the pixels are 255 and half 0, a mean of 127.5; the margin of 3 leaves room for
    // rounding.
    for (std::uint32_t p : Stretched(board, 8, 8, {0, 0, 8, 8})) EXPECT_NEAR(static_cast<int>(p & 0xff), 128, 3);
}


// Bilinear over alpha-weighted colour in doubles, sampled as the stretch samples (pixel centres,
// clamped at the edges, the weights in 256ths): what the stretch's integers must match.
std::uint32_t StretchReference(const StretchPicture& p, int w, int h, int x, int y) {
    // Finds the two source pixels on one axis and the second one's share. From 29 to 83, i = 10
    // lands at 3.169: pixels 3 and 4, share 43/256. At i = 82 the place is clamped to 28, so both
    // are pixel 28 and nothing past the edge is read.
    auto tap = [](int sourceSize, int size, int i, int& first, int& second) {
        const double at = std::clamp((i + 0.5) * sourceSize / size - 0.5, 0.0, sourceSize - 1.0);
        first = static_cast<int>(at);
        second = std::min(first + 1, sourceSize - 1);
        return std::lround((at - first) * 256) / 256.0;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const double fx = tap(p.width, w, x, x0, x1), fy = tap(p.height, h, y, y0, y1);
    const std::uint32_t q[4] = {p.pixels[static_cast<std::size_t>(y0 * p.width + x0)], p.pixels[static_cast<std::size_t>(y0 * p.width + x1)],
                                p.pixels[static_cast<std::size_t>(y1 * p.width + x0)], p.pixels[static_cast<std::size_t>(y1 * p.width + x1)]};
    return testing_support::BilinearReference(q, fx, fy);
}

TEST(Stretch, MatchesBilinearOverWeightedColourWithinAUnit) {
    // Opaque, soft and see-through pixels mixed; grown, shrunk and both at once.
    StretchPicture p{29, 17, std::vector<std::uint32_t>(29 * 17)};
    std::srand(7);
    for (std::uint32_t& px : p.pixels) {
        const int kind = std::rand() % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? static_cast<std::uint32_t>(std::rand() % 256) : 255;
        px = alpha << 24 | (static_cast<std::uint32_t>(std::rand()) & 0xffffffu);
    }
    // The same size, grown both ways, then each axis shrunk while the other grows. 15 of 29 and 9
    // of 17 are still over half.
    for (const auto& [w, h] : {std::pair{29, 17}, std::pair{83, 40}, std::pair{15, 30}, std::pair{40, 9}}) {
        const auto out = Stretched(p, w, h, {0, 0, w, h});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t got = out[static_cast<std::size_t>(y * w + x)], want = StretchReference(p, w, h, x, y);
                ASSERT_NEAR(static_cast<int>(got >> 24), static_cast<int>(want >> 24), 1) << w << "x" << h << " at " << x << "," << y;
                if ((want >> 24) < 4) continue;  // the colour of next to nothing is noise
                for (int shift : {16, 8, 0})
                    ASSERT_NEAR(static_cast<int>((got >> shift) & 0xff), static_cast<int>((want >> shift) & 0xff), 1)
                        << w << "x" << h << " at " << x << "," << y << " channel " << shift;
            }
    }
}

// The stretch of one pixel as its own, in its plain form: the four neighbours, nothing where all
// are clear, mixed across then down where all are opaque, else weighed by their alphas.
std::uint32_t StretchOnePixel(const StretchPicture& p, int w, int h, int x, int y) {
    auto tap = [](int sourceSize, int size, int i, int& first, int& second) {
        const double at = std::clamp((i + 0.5) * sourceSize / size - 0.5, 0.0, sourceSize - 1.0);
        first = static_cast<int>(at);
        second = std::min(first + 1, sourceSize - 1);
        // The same sampling as in StretchReference, but the share stays a whole number from 0 to
        // 256; 256 comes up when the fraction rounds up to a full step.
        return static_cast<std::uint32_t>(std::lround((at - first) * 256));
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const std::uint32_t wx = tap(p.width, w, x, x0, x1), wy = tap(p.height, h, y, y0, y1);
    auto at = [&p](int px, int py) { return p.pixels[static_cast<std::size_t>(py * p.width + px)]; };
    const std::uint32_t q[4] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
    if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0) return 0;
    // The AND of the four alphas is 255 only if each one is. Mixing across before down matters,
    // because whole-number rounding in another order could change the last bit.
    if (((q[0] & q[1] & q[2] & q[3]) >> 24) == 0xff) return 0xff000000u | MixRgb(MixRgb(q[0], q[1], wx), MixRgb(q[2], q[3], wx), wy);
    // The four weights add up to 65536: wx = 64 and wy = 128 give 24576, 8192, 24576 and 8192.
    const std::uint32_t weight[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
    // The sums just fit in 32 bits: a colour sum reaches at most 65536 * 255 * 255 = 4261478400.
    std::uint32_t a = 0, c[3] = {0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t alpha = weight[k] * (q[k] >> 24);
        a += alpha;
        for (int i = 0; i < 3; ++i) c[i] += alpha * ((q[k] >> (16 - 8 * i)) & 0xff);
    }
    // Below half a unit the alpha would round to 0. Leaving here also keeps the division by `a`
    // below from meeting zero.
    if (a < 32768) return 0;
    std::uint32_t out = ((a + 32768) >> 16) << 24;
    // Dividing by the summed alpha undoes the weighting, and adding 0.5 before the cast rounds to
    // nearest. The float steps are part of the expected result, as the test compares exact bits.
    for (int i = 0; i < 3; ++i)
        out |= static_cast<std::uint32_t>(std::min(255.0f, static_cast<float>(c[i]) * (1 / static_cast<float>(a)) + 0.5f))
               << (16 - 8 * i);
    return out;
}

TEST(Stretch, RowsMixedOnceAndManyPixelsAtATimeGiveEachPixelsOwnStretchToTheBit) {
    // Opaque, clear and soft runs and lone pixels, so that groups of neighbours of every kind
    // meet, at widths that leave every remainder of four.
    std::srand(11);
    for (int picture = 0; picture < 40; ++picture) {
        // Sides may be a single pixel, where both neighbours on that axis are the same one.
        StretchPicture p{1 + std::rand() % 40, 1 + std::rand() % 30, {}};
        p.pixels.resize(static_cast<std::size_t>(p.width * p.height));
        std::uint32_t alpha = 255;
        for (std::uint32_t& px : p.pixels) {
            // The alpha carries over from pixel to pixel and is drawn anew about once in six,
            // which makes runs of one kind with lone pixels between them.
            if (std::rand() % 6 == 0) alpha = std::rand() % 3 == 0 ? 0 : std::rand() % 3 == 0 ? std::rand() % 256 : 255;
            px = alpha << 24 | (static_cast<std::uint32_t>(std::rand()) & 0xffffffu);
        }
        // Shrunk at most by half (a stronger shrink halves the picture first).
        const int w = (p.width + 1) / 2 + std::rand() % 90, h = (p.height + 1) / 2 + std::rand() % 60;
        // Odd pictures are stretched whole; even ones from a third across and a quarter down to
        // the far corner, so rows also start away from column 0. The window is never empty, as w -
        // w / 3 is at least 1.
        const Window part = picture % 2 ? Window{0, 0, w, h} : Window{w / 3, h / 4, w - w / 3, h - h / 4};
        const auto out = Stretched(p, w, h, part);
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                ASSERT_EQ(out[static_cast<std::size_t>(y * part.width + x)], StretchOnePixel(p, w, h, part.x + x, part.y + y))
                    << p.width << "x" << p.height << " to " << w << "x" << h << " at " << part.x + x << "," << part.y + y;
    }
}

}  // namespace
}  // namespace meadow
