/*
 * Breaks a mesh of one colour into rectangles one row high and hands them to SDL in a single call.
 * MeshSpans cuts each triangle along the centre line of the rows it reaches, gathers the runs of
 * all triangles, then sorts and joins them. FillAsSpans turns away commands it cannot draw this
 * way before touching the renderer. Joining across the whole mesh comes before filling, so a
 * translucent colour is blended once where triangles overlap.
 */
#include "platform/backend/sdl_render/span_fill.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl_render/colour_byte.h"

namespace meadow {
namespace {

struct Run {
    int row, x0, x1;
};

// Where the edge crosses the row through `y`, if it does: from its upper end (included) to its
// lower end (left out), worked out from the upper end whichever way the triangle runs, so the
// two triangles that share an edge meet exactly.
bool Crossing(Vec2 a, Vec2 b, float y, float& x) {
    if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
    // A level edge fails this for every y, which also keeps the division below from being by zero.
    if (!(y >= a.y && y < b.y)) return false;
    x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    return true;
}

}  // namespace

void MeshSpans(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices, Vec2 offset,
               const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
    out.clear();
    if (clip.w <= 0 || clip.h <= 0) return;
    std::vector<Run> runs;
    const int count = static_cast<int>(vertices.size());
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // A triangle with an index out of range is skipped alone; the others are still filled.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        const Vec2 p[3] = {vertices[static_cast<std::size_t>(a)].position + offset,
                           vertices[static_cast<std::size_t>(b)].position + offset,
                           vertices[static_cast<std::size_t>(c)].position + offset};
        const float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
        // The rows whose centres are inside, top included.
        const int first = std::max(clip.y, static_cast<int>(std::ceil(top - 0.5f)));
        // From 1.2 to 3.5 gives rows 1 and 2: row 3, its centre at 3.5, is left to the triangle
        // below.
        const int last = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom - 0.5f)));
        for (int row = first; row < last; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            float xs[3];
            int crossings = 0;
            for (int e = 0; e < 3; ++e)
                if (Crossing(p[e], p[(e + 1) % 3], y, xs[crossings])) ++crossings;
            // As edges leave out their lower end, a row through a corner still counts two
            // crossings or none.
            if (crossings < 2) continue;
            const float left = std::min(xs[0], xs[1]), right = std::max(xs[0], xs[1]);
            // The pixels whose centres are inside, the left edge included.
            const int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
            const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(right - 0.5f)));
            if (x0 < x1) runs.push_back({row, x0, x1});
        }
    }
    std::sort(runs.begin(), runs.end(),
              [](const Run& l, const Run& r) { return l.row != r.row ? l.row < r.row : l.x0 < r.x0; });
    for (std::size_t i = 0; i < runs.size();) {
        Run joined = runs[i++];
        // Runs 2 to 5 and 5 to 9 become one of 2 to 9; the larger end is kept, as a run may lie
        // inside the one before.
        while (i < runs.size() && runs[i].row == joined.row && runs[i].x0 <= joined.x1)
            joined.x1 = std::max(joined.x1, runs[i++].x1);
        out.push_back({joined.x0, joined.row, joined.x1 - joined.x0, 1});
    }
}

bool FillAsSpans(SDL_Renderer* renderer, const DrawCommand& command, Vec2 offset, const SDL_Rect& clip,
                 std::vector<SDL_Rect>& spans) {
    if (command.source != DrawSource::Color || command.vertices.empty() || command.indices.size() < 3) return false;
    const Color colour = command.vertices.front().color;
    for (const DrawVertex& v : command.vertices)
        if (!(v.color == colour)) return false;
    MeshSpans(command.vertices, command.indices, offset, clip, spans);
    // Nothing within the clip still counts as drawn, so the caller needs no other way.
    if (spans.empty()) return true;
    SDL_SetRenderDrawColor(renderer, ColourByte(colour.r), ColourByte(colour.g), ColourByte(colour.b), ColourByte(colour.a));
    SDL_RenderFillRects(renderer, spans.data(), static_cast<int>(spans.size()));
    return true;
}

}  // namespace meadow
