#pragma once
// Four neighbouring pixels mixed by their weights across and down, as
// MixRgb(MixRgb(q0, q1, wx), MixRgb(q2, q3, wx), wy) mixes them, to the same bit: with SSE2 every
// channel of both rows at once, a turned picture's every pixel being such a mix. Its alpha byte is
// mixed too, for the caller to replace. MixFourTimesFour mixes four pixels so at once.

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

#if defined(__SSE2__)
// The neighbours of four pixels side by side, each kind of neighbour of the four in one register
// (pixel k in lane k), read a pair at a time: pixel k's top left and top right at top[k], its
// bottom left and bottom right at bottom[k]. SSE2 only, as the rest of this section: the plain
// code mixes a pixel at a time.
struct FourNeighbours {
    __m128i topLeft, topRight, bottomLeft, bottomRight;
};

[[gnu::always_inline]] inline FourNeighbours LoadFourNeighbours(const std::uint32_t* const (&top)[4], const std::uint32_t* const (&bottom)[4]) {
    auto pair = [](const std::uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
    // Pixels k and k + 1: left, left, right, right.
    auto two = [&](const std::uint32_t* const (&rows)[4], int k) {
        return _mm_shuffle_epi32(_mm_unpacklo_epi64(pair(rows[k]), pair(rows[k + 1])), _MM_SHUFFLE(3, 1, 2, 0));
    };
    const __m128i top01 = two(top, 0), top23 = two(top, 2), bottom01 = two(bottom, 0), bottom23 = two(bottom, 2);
    return {_mm_unpacklo_epi64(top01, top23), _mm_unpackhi_epi64(top01, top23), _mm_unpacklo_epi64(bottom01, bottom23),
            _mm_unpackhi_epi64(bottom01, bottom23)};
}

// Each of the four pixels mixed from its neighbours by the fractions of `u` and `v` (its position
// in 65536ths of a source pixel; the weights are their top 8 bits) as MixFour mixes: the same bits,
// the alpha bytes mixed too, for the caller to replace.
[[gnu::always_inline]] inline __m128i MixFourTimesFour(const FourNeighbours& q, __m128i u, __m128i v) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), whole = _mm_set1_epi16(256);
    // Each pixel's weight in the four lanes of its channels: pixels 0 and 1 in `low`, 2 and 3 in `high`.
    auto spread = [&](__m128i at, __m128i& low, __m128i& high) {
        const __m128i w = _mm_srli_epi32(_mm_and_si128(at, _mm_set1_epi32(0xffff)), 8);
        const __m128i words = _mm_packs_epi32(w, zero);
        const __m128i pairs = _mm_unpacklo_epi16(words, words);
        low = _mm_unpacklo_epi32(pairs, pairs);
        high = _mm_unpackhi_epi32(pairs, pairs);
    };
    __m128i xLow, xHigh, yLow, yHigh;
    spread(u, xLow, xHigh);
    spread(v, yLow, yHigh);
    auto mix = [&](__m128i a, __m128i b, __m128i weight) {
        const __m128i keep = _mm_sub_epi16(whole, weight);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, weight)), half), 8);
    };
    auto mixTwo = [&](auto unpack, __m128i x, __m128i y) {
        const __m128i upper = mix(unpack(q.topLeft, zero), unpack(q.topRight, zero), x);
        const __m128i lower = mix(unpack(q.bottomLeft, zero), unpack(q.bottomRight, zero), x);
        return mix(upper, lower, y);
    };
    return _mm_packus_epi16(mixTwo([](__m128i a, __m128i b) { return _mm_unpacklo_epi8(a, b); }, xLow, yLow),
                            mixTwo([](__m128i a, __m128i b) { return _mm_unpackhi_epi8(a, b); }, xHigh, yHigh));
}
#endif

}  // namespace meadow
