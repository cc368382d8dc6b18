#pragma once
// Four neighbouring pixels mixed by their weights across and down, as
// MixRgb(MixRgb(q0, q1, wx), MixRgb(q2, q3, wx), wy) mixes them, to the same bit: with SSE2 every
// channel of both rows at once, a turned picture's every pixel being such a mix. Its alpha byte is
// mixed too, for the caller to replace. MixOpaqueFour mixes four pixels so at once.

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

// Four pixels side by side, each mixed from its own four neighbours by its own weights as MixFour
// mixes, into `out` as opaque pixels: pixel k's top neighbours are `top[k][0]` and `top[k][1]`,
// its bottom ones `bottom[k][0]` and `bottom[k][1]`; `u` and `v` hold the four pixels' positions
// in 65536ths of a source pixel, whose fractions are the weights. False, nothing written, unless
// all sixteen neighbours are opaque. SSE2 only: the plain code mixes a pixel at a time.
#if defined(__SSE2__)
inline bool MixOpaqueFour(const std::uint32_t* const (&top)[4], const std::uint32_t* const (&bottom)[4], __m128i u,
                          __m128i v, std::uint32_t* out) {
    // Each pair of neighbours in one load; then the left ones of two pixels side by side, and the
    // right ones.
    auto pair = [](const std::uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
    auto twoPixels = [&](const std::uint32_t* const (&rows)[4], int k) {
        return _mm_shuffle_epi32(_mm_unpacklo_epi64(pair(rows[k]), pair(rows[k + 1])), _MM_SHUFFLE(3, 1, 2, 0));
    };
    const __m128i top01 = twoPixels(top, 0), top23 = twoPixels(top, 2);
    const __m128i bottom01 = twoPixels(bottom, 0), bottom23 = twoPixels(bottom, 2);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i all = _mm_and_si128(_mm_and_si128(top01, top23), _mm_and_si128(bottom01, bottom23));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, opaque), opaque)) != 0xffff) return false;
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), whole = _mm_set1_epi16(256);
    // Each pixel's weight (in 256ths) in the four lanes of its channels: pixels 0 and 1 in `low`,
    // 2 and 3 in `high`.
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
    // Two pixels: their left neighbours in the low half of `t` and `b`, their right ones in the high.
    auto mixTwo = [&](__m128i t, __m128i b, __m128i x, __m128i y) {
        const __m128i upper = mix(_mm_unpacklo_epi8(t, zero), _mm_unpackhi_epi8(t, zero), x);
        const __m128i lower = mix(_mm_unpacklo_epi8(b, zero), _mm_unpackhi_epi8(b, zero), x);
        return mix(upper, lower, y);
    };
    const __m128i mixed = _mm_packus_epi16(mixTwo(top01, bottom01, xLow, yLow), mixTwo(top23, bottom23, xHigh, yHigh));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(mixed, opaque));
    return true;
}
#endif

}  // namespace meadow
