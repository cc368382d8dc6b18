#include "platform/backend/sdl_render/screen_copy.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace meadow {
namespace {

constexpr SDL_Color kPlain{255, 255, 255, 255};

bool Plain(SDL_Color c) { return c.r == kPlain.r && c.g == kPlain.g && c.b == kPlain.b && c.a == kPlain.a; }

// Channel k of p (blue 0, green 1, red 2, alpha 3).
std::uint32_t Channel(std::uint32_t p, int k) { return (p >> (8 * k)) & 0xff; }

std::uint32_t BlendPlain(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t sc = k == 3 ? 255 : Channel(s, k);
        out |= (((sc * a) >> 8) + ((Channel(d, k) * (255 - a)) >> 8)) << (8 * k);
    }
    return out;
}

// s times the colour and alpha, each over 255 rounded down (a channel times 255 stays as it is).
std::uint32_t Modulated(std::uint32_t s, SDL_Color c) {
    const std::uint32_t times[4] = {c.b, c.g, c.r, c.a};
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) out |= (Channel(s, k) * times[k] / 255) << (8 * k);
    return out;
}

std::uint32_t BlendModulated(std::uint32_t s, std::uint32_t d, SDL_Color c) {
    const std::uint32_t m = Modulated(s, c), a = m >> 24;
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t sc = k == 3 ? a : Channel(m, k) * a / 255;
        out |= (sc + (255 - a) * Channel(d, k) / 255) << (8 * k);
    }
    return out;
}

#if defined(__SSE2__)
// x / 255 rounded down, for every x up to 255 * 255: (x + 1 + (x >> 8)) >> 8.
__m128i Over255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha word in all four of its channel words (two pixels a register).
__m128i AlphaEverywhere(__m128i channels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

__m128i BlendPlainFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i full = _mm_set1_epi16(255), alphaWords = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto blend = [&](__m128i sc, __m128i dc) {
        // The source's alpha word taken as 255, times its alpha like its colour.
        const __m128i a = AlphaEverywhere(sc);
        const __m128i source = _mm_or_si128(_mm_andnot_si128(alphaWords, sc), _mm_and_si128(alphaWords, full));
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(dc, _mm_sub_epi16(full, a)), 8));
    };
    const __m128i mixed = _mm_packus_epi16(blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                           blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), zero);
    const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), alphaMask);
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
    return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, kept));
}

// Two pixels' words times the colour's, over 255.
__m128i ModulatedWords(__m128i channels, __m128i times) { return Over255(_mm_mullo_epi16(channels, times)); }

__m128i BlendModulatedWords(__m128i sc, __m128i dc, __m128i times) {
    const __m128i full = _mm_set1_epi16(255), alphaWords = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i m = ModulatedWords(sc, times), a = AlphaEverywhere(m);
    // The colour times its alpha, the alpha as it is.
    const __m128i premultiplied = Over255(_mm_mullo_epi16(m, _mm_or_si128(_mm_andnot_si128(alphaWords, a), _mm_and_si128(alphaWords, full))));
    return _mm_add_epi16(premultiplied, Over255(_mm_mullo_epi16(dc, _mm_sub_epi16(full, a))));
}
#endif

}  // namespace

void CopyAsSdl(const std::uint32_t* pixels, int count, SDL_Color colour, bool blend, std::uint32_t* onto) {
    const bool plain = Plain(colour);
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const auto word = [](Uint8 v) { return static_cast<short>(v); };
    const __m128i times = _mm_set_epi16(word(colour.a), word(colour.r), word(colour.g), word(colour.b), word(colour.a),
                                        word(colour.r), word(colour.g), word(colour.b));
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        __m128i* to = reinterpret_cast<__m128i*>(onto + x);
        if (blend) {
            // Four clear pixels leave the screen as it is, whatever the colour; four opaque ones of
            // a plain copy replace it (most pixels of a label or a sprite are one or the other).
            const int alphas = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(s, alphaMask), alphaMask));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), zero)) == 0xffff) continue;
            if (plain && (alphas & 0x8888) == 0x8888) {
                _mm_storeu_si128(to, s);
                continue;
            }
        }
        __m128i out;
        if (!blend) {
            out = plain ? s
                        : _mm_packus_epi16(ModulatedWords(_mm_unpacklo_epi8(s, zero), times),
                                           ModulatedWords(_mm_unpackhi_epi8(s, zero), times));
        } else if (plain) {
            out = BlendPlainFour(s, _mm_loadu_si128(to));
        } else {
            const __m128i d = _mm_loadu_si128(to);
            out = _mm_packus_epi16(BlendModulatedWords(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), times),
                                   BlendModulatedWords(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), times));
        }
        _mm_storeu_si128(to, out);
    }
#endif
    for (; x < count; ++x) {
        const std::uint32_t s = pixels[x];
        onto[x] = !blend ? (plain ? s : Modulated(s, colour))
                  : plain ? BlendPlain(s, onto[x])
                          : BlendModulated(s, onto[x], colour);
    }
}

}  // namespace meadow
