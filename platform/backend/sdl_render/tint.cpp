#include "platform/backend/sdl_render/tint.h"

#include <algorithm>

namespace meadow {
namespace {

// The scratch grows in steps of this many pixels.
constexpr int kTintStep = 32;

}  // namespace

void Tint(const PixelsView& source, SDL_Color colour, std::uint32_t* out, int outPitch) {
    const std::uint32_t r = colour.r, g = colour.g, b = colour.b, a = colour.a;
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* from = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch;
        std::uint32_t* to = out + static_cast<std::ptrdiff_t>(y) * outPitch;
        for (int x = 0; x < source.width; ++x) {
            const std::uint32_t p = from[x];
            if ((p >> 24) == 0) {
                to[x] = 0;
                continue;
            }
            to[x] = ((p >> 24) * a / 255) << 24 | (((p >> 16) & 0xff) * r / 255) << 16 |
                    (((p >> 8) & 0xff) * g / 255) << 8 | (p & 0xff) * b / 255;
        }
    }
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
