#pragma once
// Pixels copied onto the screen's as SDL 2's software renderer copies a picture of its own at its
// size (ARGB onto ARGB or XRGB), to the same bits: a picture made and drawn straight onto the
// screen looks as it did when it was made into a texture and copied.
//   no colour or alpha of its own, blended: clear leaves the screen, opaque replaces it, else
//     each colour channel (s a >> 8) + (d (255 - a) >> 8), alpha (255 a >> 8) + (d (255 - a) >> 8);
//   a colour or an alpha of its own, blended: s times it (each channel, over 255, rounded down),
//     its colour times its alpha (when not opaque), then colour + d (255 - alpha) / 255;
//   not blended: s times its colour and alpha.

#include <cstdint>

#include <SDL.h>

namespace meadow {

void CopyAsSdl(const std::uint32_t* pixels, int count, SDL_Color colour, bool blend, std::uint32_t* onto);

}  // namespace meadow
