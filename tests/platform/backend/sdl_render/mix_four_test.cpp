#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/backend/sdl_render/mix_four.h"

namespace meadow {
namespace {

// Every weight across and down, for neighbours of plain, extreme and scattered colours: the same
// bits as mixing by rows with MixRgb (the turned pictures before and after must not differ).
TEST(MixFour, MixesAsTwoRowsThenDownDoAtEveryWeight) {
    std::vector<std::uint32_t> colours = {0xff000000u, 0xffffffffu, 0xffff0000u, 0xff00ff00u, 0xff0000ffu,
                                          0x80ffffffu, 0xff7f8081u, 0x00fefefeu};
    std::uint32_t seed = 12345;
    for (int k = 0; k < 24; ++k) {
        seed = seed * 1664525u + 1013904223u;
        colours.push_back(seed);
    }
    const std::size_t n = colours.size();
    for (std::size_t c = 0; c < n; ++c) {
        const std::uint32_t q[4] = {colours[c], colours[(c * 7 + 1) % n], colours[(c * 3 + 2) % n],
                                    colours[(c * 5 + 3) % n]};
        for (std::uint32_t wx = 0; wx <= 256; ++wx)
            for (std::uint32_t wy = 0; wy <= 256; ++wy) {
                const std::uint32_t want = MixRgb(MixRgb(q[0], q[1], wx), MixRgb(q[2], q[3], wx), wy);
                ASSERT_EQ(MixFour(q, wx, wy) & 0xffffffu, want & 0xffffffu)
                    << std::hex << q[0] << " " << q[1] << " " << q[2] << " " << q[3] << std::dec << " at " << wx
                    << "," << wy;
            }
    }
}

}  // namespace
}  // namespace meadow
