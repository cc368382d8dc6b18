#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl_render/tint.h"

namespace meadow {
namespace {

TEST(Tint, EachChannelTimesTheColourAndClearStaysClear) {
    struct Case {
        std::uint32_t pixel;
        SDL_Color colour;
        std::uint32_t want;
    };
    const Case cases[] = {
        {0xffffffffu, {255, 128, 0, 255}, 0xffff8000u},   // white takes the colour
        {0xff804020u, {255, 255, 255, 255}, 0xff804020u},  // a plain colour leaves it as it is
        {0x80ffffffu, {255, 255, 255, 128}, 0x40ffffffu},  // half faded by half
        {0xff808080u, {128, 64, 255, 51}, 0x33402080u},    // rounded down, as the slow blit does
        {0x00ffffffu, {255, 255, 255, 255}, 0x00000000u},  // clear
    };
    std::vector<std::uint32_t> row;
    for (const Case& c : cases) row.push_back(c.pixel);
    // A picture of two rows, the second one reversed, read from a wider one.
    std::vector<std::uint32_t> source(row.begin(), row.end());
    source.insert(source.end(), 3, 0xdeadbeefu);
    source.insert(source.end(), row.rbegin(), row.rend());
    const int width = static_cast<int>(row.size());
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * 2 * 2, 0x12345678u);
    for (std::size_t k = 0; k < row.size(); ++k) {
        const PixelsView one{&source[k], 1, 1, width + 3};
        std::uint32_t got = 0;
        Tint(one, cases[k].colour, &got, 1);
        EXPECT_EQ(got, cases[k].want) << "case " << k;
    }
    // A whole picture with pitches of its own: each row lands where it belongs, the rest untouched.
    Tint({source.data(), width, 2, width + 3}, {255, 255, 255, 255}, out.data(), width * 2);
    for (int x = 0; x < width; ++x) {
        EXPECT_EQ(out[static_cast<std::size_t>(x)], cases[x].pixel >> 24 ? cases[x].pixel : 0u) << x;
        EXPECT_EQ(out[static_cast<std::size_t>(width + x)], 0x12345678u) << x;
        EXPECT_EQ(out[static_cast<std::size_t>(2 * width + x)], out[static_cast<std::size_t>(width - 1 - x)]) << x;
    }
}

TEST(Tint, ARowTintedManyPixelsAtATimeGivesEachPixelItsOwnTint) {
    std::uint32_t seed = 99;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int row = 0; row < 50; ++row) {
        const SDL_Color colour{static_cast<Uint8>(next() >> 24), static_cast<Uint8>(next() >> 24),
                               static_cast<Uint8>(next() >> 24), static_cast<Uint8>(next() >> 24)};
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(1 + row % 13));
        for (std::uint32_t& p : pixels) p = next() % 4 == 0 ? next() & 0xffffffu : next();
        std::vector<std::uint32_t> tinted(pixels.size());
        Tint({pixels.data(), static_cast<int>(pixels.size()), 1, 0}, colour, tinted.data(), 0);
        for (std::size_t k = 0; k < pixels.size(); ++k) {
            std::uint32_t alone = 0;
            Tint({&pixels[k], 1, 1, 1}, colour, &alone, 1);
            ASSERT_EQ(tinted[k], alone) << std::hex << pixels[k] << " in a row of " << std::dec << pixels.size();
        }
    }
}

}  // namespace
}  // namespace meadow
