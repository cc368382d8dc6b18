#pragma once
// Draws textured quads (sprites, labels, textures, particles: four corners with one colour and
// an axis-aligned piece of the texture) as copies instead of triangles. SDL 2.26's software
// renderer crashes on textured geometry that reaches the target's edges, and copies are its
// well-trodden path; on a GPU they cost the same. An upright quad is a plain copy; a turned or
// mirrored one a rotated copy on a GPU, and with the software renderer (whose rotated copy is its
// slow path) a copy of the picture turned once (scaled_pictures.h).

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/backend/sdl_render/scaled_pictures.h"
#include "platform/backend/sdl_render/tint.h"
#include "platform/render/draw_list.h"

namespace meadow {

// Draws the command as copies when every four vertices form such a quad, in the collector's
// order (bottom left, top left, top right, bottom right; triangles 0 1 2, 0 2 3). False, having
// drawn nothing, when the command is other geometry. With `scaled` (the software renderer), an
// upright quad lands on whole pixels and is copied at its own size, from `scaled` when the
// picture is drawn at another (stretched whole, or only within `visible`, its camera's rectangle
// and its clip in pixels of the viewport, when it is bigger than the screen), and a turned one
// from `scaled` too, tinted in `tint` when it has a colour (a fading spark). Without `scaled`,
// the renderer places, scales and turns it. With `area` (pixels of the viewport: the part of the
// screen being drawn again), quads that cannot colour a pixel of it are left out. With `screen`
// (the pixels the software renderer draws the screen into) and `row` (a row of pixels to reuse) as
// well, pictures of its own are copied onto them within `area` as SDL would copy them, four pixels
// at a time, and a big turned quad is turned straight onto them.
bool DrawAsQuadCopies(SDL_Renderer* renderer, SDL_Texture* texture, const DrawCommand& command, Vec2 offset,
                      ScaledPictures* scaled = nullptr, const PictureKey& picture = {}, const SDL_Rect& visible = {},
                      const SDL_Rect* area = nullptr, TintScratch* tint = nullptr, const ScreenPixels* screen = nullptr,
                      std::vector<std::uint32_t>* row = nullptr);

// The whole pixels an upright quad (four vertices in the collector's order) covers, its edges
// rounded as it is copied or filled; false when it is turned.
bool UprightPixels(const DrawVertex* v, Vec2 offset, SDL_Rect& at);

// Whether drawing the command leaves nothing of `area` showing what was drawn there before: one
// upright quad at full alpha, untextured or of an opaque `texture` (a sprite's or a texture's),
// over all of `area`, and `visible` (its camera's rectangle and its clip) holding all of `area`
// too. Pixels of the viewport.
bool CoversOpaquely(const DrawCommand& command, SDL_Texture* texture, Vec2 offset, const SDL_Rect& visible,
                    const SDL_Rect& area);

// Fills the command as a rectangle when it is one upright quad of one colour, untextured (a veil,
// a plain panel): the software renderer's fill, not its triangles. False, having drawn nothing,
// otherwise.
bool FillAsRectangle(SDL_Renderer* renderer, const DrawCommand& command, Vec2 offset);

}  // namespace meadow
