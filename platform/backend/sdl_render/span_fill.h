#pragma once
// A mesh of one colour filled as runs of pixels along rows. SDL's software renderer fills a
// triangle by testing every pixel of its bounding box, and blends one through a temporary picture
// of that box: a rounded panel, a fan of long thin triangles round its centre, costs it several
// times its area, a letter's shape hundreds of small pictures. As runs it is a few fills a row,
// each pixel touched once (where triangles of the mesh overlap too).

#include <SDL.h>

#include <vector>

#include "platform/render/draw_list.h"

namespace meadow {

// The pixels of the triangles (`indices` into `vertices`, moved by `offset`) within `clip`, as
// rectangles one row high, left to right and top to bottom, touching and overlapping runs of a row
// joined. A pixel is covered when its centre is inside a triangle, or on its left or top edge.
void MeshSpans(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices, Vec2 offset,
               const SDL_Rect& clip, std::vector<SDL_Rect>& out);

// Fills the command so when it is untextured and of one colour at every vertex (blended unless
// opaque); false, having drawn nothing, otherwise. `spans` is working room, kept between calls.
bool FillAsSpans(SDL_Renderer* renderer, const DrawCommand& command, Vec2 offset, const SDL_Rect& clip,
                 std::vector<SDL_Rect>& spans);

}  // namespace meadow
