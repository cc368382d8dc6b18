/*
 * Multiplies pixels by a colour, channel by channel, and keeps a scratch texture to hold the
 * result. Tint takes four pixels at a time where SSE2 is there and the rest of each row singly,
 * both ways rounding alike. TintScratch locks the source part and its own texture, tints from one
 * into the other and hands out its own, whose content lasts only until the next call.
 */
#include "platform/backend/sdl_render/tint.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace meadow {
namespace {

// The scratch grows in steps of this many pixels.
constexpr int kTintStep = 32;

// Rounds down: alpha 128 under a colour alpha of 128 gives 16384 / 255 = 64.
std::uint32_t TintOne(std::uint32_t p, SDL_Color colour) {
    if ((p >> 24) == 0) return 0;
    return ((p >> 24) * colour.a / 255) << 24 | (((p >> 16) & 0xff) * colour.r / 255) << 16 |
           (((p >> 8) & 0xff) * colour.g / 255) << 8 | (p & 0xff) * colour.b / 255;
}

#if defined(__SSE2__)
// Four pixels' channels as 16 bits, two pixels a register.
struct Tinter {
    explicit Tinter(SDL_Color colour) {
        const auto c16 = [](Uint8 v) { return static_cast<short>(v); };
        // The highest lane is named first, so blue lands in the lowest, as an ARGB8888 pixel's
        // bytes lie in little-endian memory.
        times = _mm_set_epi16(c16(colour.a), c16(colour.r), c16(colour.g), c16(colour.b), c16(colour.a), c16(colour.r),
                              c16(colour.g), c16(colour.b));
    }
    // c * t / 255 rounded down is (x + 1 + (x >> 8)) >> 8 for every x = c * t up to 255 * 255.
    __m128i Channels(__m128i channels) const {
        // The low 16 bits hold the whole product, at most 65025, and the sum below reaches at most
        // 65280, so neither overflows; the shifts are unsigned.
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
        // A row of 10 goes as two fours here and two single pixels below; rows may start at any
        // address, hence the unaligned load and store.
        for (; x + 4 <= source.width; x += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), tinter.Pixels(p));
        }
#endif
        for (; x < source.width; ++x) to[x] = TintOne(from[x], colour);
    }
}

SDL_Texture* TintScratch::Tinted(SDL_Texture* texture, const SDL_Rect& part, SDL_Color colour) {
    if (part.w <= 0 || part.h <= 0) return nullptr;
    if (!m_texture || m_width < part.w || m_height < part.h) {
        // Rounded up to the step and never below the old size: 100x20 makes 128x32, then 20x100
        // makes 128x128, and both shapes fit from then on.
        const int width = std::max(m_width, (part.w + kTintStep - 1) / kTintStep * kTintStep);
        const int height = std::max(m_height, (part.h + kTintStep - 1) / kTintStep * kTintStep);
        m_texture.reset(
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
        // Zero after a failure, so the next try asks only for what its part needs.
        m_width = m_texture ? width : 0;
        m_height = m_texture ? height : 0;
        if (!m_texture) return nullptr;
        SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_BLEND);
    }
    // Locking either flushes the draws waiting on it.
    void* sourcePixels = nullptr;
    int sourcePitch = 0;
    // Fails for a texture not made for streaming; on success the pointer is at the part's first
    // pixel.
    if (SDL_LockTexture(texture, &part, &sourcePixels, &sourcePitch) != 0) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    // Only this top left corner is written; beyond it the scratch holds nothing of this part.
    const SDL_Rect into{0, 0, part.w, part.h};
    if (SDL_LockTexture(m_texture.get(), &into, &pixels, &pitch) != 0) {
        SDL_UnlockTexture(texture);
        return nullptr;
    }
    // SDL counts a pitch in bytes, Tint in pixels of four.
    Tint({static_cast<const std::uint32_t*>(sourcePixels), part.w, part.h, sourcePitch / 4}, colour,
         static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(m_texture.get());
    SDL_UnlockTexture(texture);
    return m_texture.get();
}

}  // namespace meadow
