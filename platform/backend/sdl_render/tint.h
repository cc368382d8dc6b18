#pragma once
// Tinted copies of pictures for SDL's software renderer. A copy drawn with a colour or an alpha of
// its own (a spark's tint as it fades) goes through the renderer's slow blit, which works out
// every pixel, clear or not; a copy with the tint already in its pixels takes its fast blend,
// which passes over clear pixels. A burst's sparks are many small pictures, mostly clear.

#include <cstdint>

#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/backend/sdl_render/stretch.h"

namespace meadow {

// `source` times the colour, as the slow blit tints (each channel times the colour's, over 255,
// rounded down; alpha times `a`), into `out` (source's size, `outPitch` pixels a row).
void Tint(const PixelsView& source, SDL_Color colour, std::uint32_t* out, int outPitch);

// One texture tinted copies are made in, one after the other: SDL draws what still waits to be
// drawn from it before it is written again.
class TintScratch {
public:
    explicit TintScratch(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // `part` of `texture` (a picture of the renderer's own, which can be read) tinted, at the top
    // left of the texture returned, to be copied without a colour of its own; null when it cannot be.
    SDL_Texture* Tinted(SDL_Texture* texture, const SDL_Rect& part, SDL_Color colour);
    void Clear() { m_texture.reset(); }

private:
    SDL_Renderer* m_renderer;
    TexturePtr m_texture;
    int m_width = 0, m_height = 0;
};

}  // namespace meadow
