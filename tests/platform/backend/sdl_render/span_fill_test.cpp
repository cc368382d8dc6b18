#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/backend/sdl_render/span_fill.h"

namespace meadow {
namespace {

DrawVertex SpanVertex(float x, float y) { return {{x, y}, {}, {1, 0, 0, 1}}; }

// A round panel as the kit draws one: a fan of thin triangles round its centre.
void SpanFan(Vec2 centre, float radius, int sides, std::vector<DrawVertex>& vertices, std::vector<int>& indices) {
    vertices = {SpanVertex(centre.x, centre.y)};
    indices.clear();
    for (int i = 0; i <= sides; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        vertices.push_back(SpanVertex(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)));
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
}

long SpanArea(const std::vector<SDL_Rect>& spans) {
    long area = 0;
    for (const SDL_Rect& r : spans) area += static_cast<long>(r.w) * r.h;
    return area;
}

TEST(SpanFill, TwoTrianglesOfASquareFillEachPixelOnceAndNoneOutside) {
    // Corners on pixel edges, and a quarter pixel off them (rounded to the pixels whose centres are in).
    struct Case {
        float x0, y0, x1, y1;
        SDL_Rect pixels;
    };
    const Case cases[] = {{10, 5, 30, 15, {10, 5, 20, 10}}, {10.25f, 5.25f, 29.75f, 14.75f, {10, 5, 20, 10}},
                          {10.75f, 4.6f, 30.6f, 15.4f, {11, 5, 20, 10}}};
    for (const Case& c : cases) {
        const std::vector<DrawVertex> v = {SpanVertex(c.x0, c.y1), SpanVertex(c.x0, c.y0), SpanVertex(c.x1, c.y0),
                                           SpanVertex(c.x1, c.y1)};
        std::vector<SDL_Rect> spans;
        MeshSpans(v, {0, 1, 2, 0, 2, 3}, {0, 0}, {0, 0, 64, 64}, spans);
        ASSERT_EQ(spans.size(), static_cast<std::size_t>(c.pixels.h)) << c.x0;
        for (int i = 0; i < c.pixels.h; ++i) {
            EXPECT_EQ(spans[static_cast<std::size_t>(i)].y, c.pixels.y + i);
            EXPECT_EQ(spans[static_cast<std::size_t>(i)].x, c.pixels.x) << "row " << i;
            EXPECT_EQ(spans[static_cast<std::size_t>(i)].w, c.pixels.w) << "row " << i;
            EXPECT_EQ(spans[static_cast<std::size_t>(i)].h, 1);
        }
    }
}

TEST(SpanFill, AFanIsOneRunARowAndKeepsToTheClip) {
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    SpanFan({40.3f, 30.6f}, 20, 36, v, idx);
    std::vector<SDL_Rect> spans;
    MeshSpans(v, idx, {5, -2}, {0, 0, 100, 100}, spans);
    // One run for each row it covers, about the circle's area.
    ASSERT_EQ(spans.size(), 40u);
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_EQ(spans[i].y, spans[i - 1].y + 1);
    EXPECT_NEAR(static_cast<double>(SpanArea(spans)), 3.14159 * 400, 40);
    // Moved by the offset: centred on (45.3, 28.6).
    EXPECT_EQ(spans.front().y, 9);
    EXPECT_NEAR(spans[20].x + spans[20].w / 2.0, 45.3, 1);

    // Clipped to a window over its right half, nothing outside it.
    const SDL_Rect clip{45, 20, 30, 8};
    std::vector<SDL_Rect> clipped;
    MeshSpans(v, idx, {5, -2}, clip, clipped);
    ASSERT_EQ(clipped.size(), 8u);
    for (const SDL_Rect& r : clipped) {
        EXPECT_GE(r.x, clip.x);
        EXPECT_LE(r.x + r.w, clip.x + clip.w);
        EXPECT_GE(r.y, clip.y);
        EXPECT_LT(r.y, clip.y + clip.h);
    }
    // Overlapping triangles (the same fan twice) still cover each pixel once.
    std::vector<int> twice = idx;
    twice.insert(twice.end(), idx.begin(), idx.end());
    std::vector<SDL_Rect> again;
    MeshSpans(v, twice, {5, -2}, {0, 0, 100, 100}, again);
    EXPECT_EQ(SpanArea(again), SpanArea(spans));
    // Indices past the vertices and flat triangles draw nothing.
    MeshSpans(v, {0, 1, 99, 0, 0, 0}, {0, 0}, {0, 0, 100, 100}, again);
    EXPECT_TRUE(again.empty());
}

}  // namespace
}  // namespace meadow
