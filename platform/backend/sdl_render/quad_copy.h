#pragma once
// Draws textured quads (sprites, labels, textures, particles: four corners with one colour and
// an axis-aligned piece of the texture) as rotated copies instead of triangles. SDL 2.26's
// software renderer crashes on textured geometry that reaches the target's edges, and copies are
// its well-trodden path; on a GPU they cost the same.

#include <SDL.h>

#include "platform/render/draw_list.h"

namespace meadow {

// Draws the command as copies when every four vertices form such a quad, in the collector's
// order (bottom left, top left, top right, bottom right; triangles 0 1 2, 0 2 3). False, having
// drawn nothing, when the command is other geometry.
bool DrawAsQuadCopies(SDL_Renderer* renderer, SDL_Texture* texture, const DrawCommand& command, Vec2 offset);

}  // namespace meadow
