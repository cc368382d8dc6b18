#include "platform/backend/sdl_render/tint.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace meadow {
namespace {

// The scratch grows in steps of this many pixels.
constexpr int kTintStep = 32;

std::uint32_t TintOne(std::uint32_t p, SDL_Color colour) {
    if ((p >> 24) == 0) return 0;
    return ((p >> 24) * colour.a / 255) << 24 | (((p >> 16) & 0xff) * colour.r / 255) << 16 |
           (((p >> 8) & 0xff) * colour.g / 255) << 8 | (p & 0xff) * colour.b / 255;
}

std::uint32_t BlendOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = shift == 24 ? 255 : (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
        out |= (((sc * a) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Four pixels' channels as 16 bits, two pixels a register.
struct Tinter {
    explicit Tinter(SDL_Color colour) {
        const auto c16 = [](Uint8 v) { return static_cast<short>(v); };
        times = _mm_set_epi16(c16(colour.a), c16(colour.r), c16(colour.g), c16(colour.b), c16(colour.a), c16(colour.r),
                              c16(colour.g), c16(colour.b));
    }
    // c * t / 255 rounded down is (x + 1 + (x >> 8)) >> 8 for every x = c * t up to 255 * 255.
    __m128i Channels(__m128i channels) const {
        const __m128i x = _mm_mullo_epi16(channels, times);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
    }
    // Clear stays clear, its colour too.
    __m128i Pixels(__m128i p) const {
        const __m128i zero = _mm_setzero_si128();
        const __m128i tinted = _mm_packus_epi16(Channels(_mm_unpacklo_epi8(p, zero)), Channels(_mm_unpackhi_epi8(p, zero)));
        const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xff000000u))), zero);
        return _mm_andnot_si128(clear, tinted);
    }
    __m128i times;
};

// Four straight-alpha pixels `s` blended onto `d` as BlendOne blends each.
__m128i BlendFour(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // Each pixel's alpha in its colour lanes, 255 in its alpha lane (for the source), and 255 - alpha
    // in all four (for the screen).
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i spread = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));  // a 0 a 0 in each pixel's words
    const __m128i lowA = _mm_unpacklo_epi32(spread, spread), highA = _mm_unpackhi_epi32(spread, spread);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto blend = [&](__m128i sc, __m128i dc, __m128i a) {
        const __m128i takeS = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, full));
        const __m128i keepD = _mm_sub_epi16(full, a);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sc, takeS), 8), _mm_srli_epi16(_mm_mullo_epi16(dc, keepD), 8));
    };
    const __m128i mixed = _mm_packus_epi16(blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), lowA),
                                           blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), highA));
    // Clear leaves the screen as it is, opaque replaces it.
    const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), zero);
    const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), alphaMask);
    const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
    return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, kept));
}
#endif

}  // namespace

void Tint(const PixelsView& source, SDL_Color colour, std::uint32_t* out, int outPitch) {
#if defined(__SSE2__)
    const Tinter tinter(colour);
#endif
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* from = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch;
        std::uint32_t* to = out + static_cast<std::ptrdiff_t>(y) * outPitch;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= source.width; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), tinter.Pixels(p));
        }
#endif
        for (; x < source.width; ++x) to[x] = TintOne(from[x], colour);
    }
}

void BlendTinted(const std::uint32_t* pixels, int count, SDL_Color colour, std::uint32_t* onto) {
    const bool plain = colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
    int x = 0;
#if defined(__SSE2__)
    const Tinter tinter(colour);
    for (; x + 4 <= count; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        if (!plain) p = tinter.Pixels(p);
        __m128i* to = reinterpret_cast<__m128i*>(onto + x);
        _mm_storeu_si128(to, BlendFour(p, _mm_loadu_si128(to)));
    }
#endif
    for (; x < count; ++x) onto[x] = BlendOne(plain ? pixels[x] : TintOne(pixels[x], colour), onto[x]);
}

SDL_Texture* TintScratch::Tinted(SDL_Texture* texture, const SDL_Rect& part, SDL_Color colour) {
    if (part.w <= 0 || part.h <= 0) return nullptr;
    if (!m_texture || m_width < part.w || m_height < part.h) {
        const int width = std::max(m_width, (part.w + kTintStep - 1) / kTintStep * kTintStep);
        const int height = std::max(m_height, (part.h + kTintStep - 1) / kTintStep * kTintStep);
        m_texture.reset(
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
        m_width = m_texture ? width : 0;
        m_height = m_texture ? height : 0;
        if (!m_texture) return nullptr;
        SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_BLEND);
    }
    // Locking either flushes the draws waiting on it.
    void* sourcePixels = nullptr;
    int sourcePitch = 0;
    if (SDL_LockTexture(texture, &part, &sourcePixels, &sourcePitch) != 0) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect into{0, 0, part.w, part.h};
    if (SDL_LockTexture(m_texture.get(), &into, &pixels, &pitch) != 0) {
        SDL_UnlockTexture(texture);
        return nullptr;
    }
    Tint({static_cast<const std::uint32_t*>(sourcePixels), part.w, part.h, sourcePitch / 4}, colour,
         static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(m_texture.get());
    SDL_UnlockTexture(texture);
    return m_texture.get();
}

}  // namespace meadow
