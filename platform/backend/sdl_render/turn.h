#pragma once
// A picture drawn onto a turned (or mirrored) quad, sampled bilinear over alpha-weighted colour,
// its edges smoothed over a pixel: the picture of the quad's bounding box, to be copied as it is.
// SDL's software renderer turns a picture through three temporary pictures on every draw, and a
// drawing of the changed parts draws a quad once for each part it meets.

#include <cstdint>

#include <SDL.h>

#include "platform/backend/sdl_render/stretch.h"
#include "platform/core/math.h"

namespace meadow {

// `corners` in the collector's order (bottom left, top left, top right, bottom right), in pixels
// of `out` (width x height, `outPitch` pixels a row); `uvs` where each corner is in `source`
// (0..1 across it).
void Turn(const PixelsView& source, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], std::uint32_t* out, int width,
          int height, int outPitch);

// The same quad's pixels within `clip` (of the width x height of Turn's picture) tinted by
// `colour` and blended onto `screen` (the pixel at the clip's top left, `screenPitch` pixels a
// row) as SDL's software renderer blends Turn's picture tinted by Tint: the same pixels, without
// the picture of the whole quad. Each pixel is what it is when the whole is turned.
void TurnOnto(const PixelsView& source, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], int width, int height,
              const Window& clip, SDL_Color colour, std::uint32_t* screen, int screenPitch);

// A small quad (a particle: no side longer than `kMostSnappedSide` pixels) that is a turned
// rectangle, snapped to the nearest `kSnapDegrees`, whole-pixel sides and its centre on a whole
// pixel, so that its turned pictures repeat from frame to frame and are kept, not turned anew for
// every frame (a step that small does not show on something that small). False, `corners`
// unchanged, for any other quad.
constexpr float kMostSnappedSide = 80;
constexpr float kSnapDegrees = 5;
bool SnapSmallTurn(Vec2 (&corners)[4]);

}  // namespace meadow
