#pragma once
// Four neighbouring pixels mixed by their weights across and down, as
// MixRgb(MixRgb(q0, q1, wx), MixRgb(q2, q3, wx), wy) mixes them, to the same bit: with SSE2 every
// channel of both rows at once, a turned picture's every pixel being such a mix. Its alpha byte is
// mixed too, for the caller to replace.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/backend/sdl_render/stretch.h"

namespace meadow {

// q: top left, top right, bottom left, bottom right; wx, wy in 256ths (0..256) towards the second.
inline std::uint32_t MixFour(const std::uint32_t (&q)[4], std::uint32_t wx, std::uint32_t wy) {
#if defined(__SSE2__)
    // Each channel widened to 16 bits: c0 (256 - w) + c1 w + 128 is below 65536.
    const __m128i zero = _mm_setzero_si128();
    const __m128i rows = _mm_set_epi32(static_cast<int>(q[3]), static_cast<int>(q[2]), static_cast<int>(q[1]),
                                       static_cast<int>(q[0]));
    const __m128i half = _mm_set1_epi16(128);
    // Lanes 0-3 weighed by `keep`, 4-7 by `weight`, then the two halves added and rounded.
    auto mix = [&](__m128i pair, std::uint32_t weight) {
        const auto keep = static_cast<short>(256 - weight), w = static_cast<short>(weight);
        const __m128i weighed = _mm_mullo_epi16(pair, _mm_set_epi16(w, w, w, w, keep, keep, keep, keep));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), half), 8);
    };
    const __m128i top = mix(_mm_unpacklo_epi8(rows, zero), wx), bottom = mix(_mm_unpackhi_epi8(rows, zero), wx);
    const __m128i mixed = mix(_mm_unpacklo_epi64(top, bottom), wy);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
    return MixRgb(MixRgb(q[0], q[1], wx), MixRgb(q[2], q[3], wx), wy);
#endif
}

}  // namespace meadow
