/*
 * Draws a bordered card as two filled rounded rectangles, the smaller laid over the larger so that
 * the rim left showing is the border. Both meshes are kept between draws and rebuilt together when
 * the size, corner radius or border width differs from the values they were built with. Colours
 * are applied at draw time and need no rebuild.
 */
#include "alphabet/letters/writing_paper.h"

#include <algorithm>
#include <cmath>

#include "alphabet/letters/local_strokes.h"

namespace meadow {
namespace {

constexpr int kCornerSteps = 8;
constexpr float kHalfPi = 1.5707963f;

// A convex rounded rectangle as a fan of triangles around its centre.
void RoundedRect(Rect r, float radius, MeshData& mesh) {
    mesh.Clear();
    // A radius above half the shorter side would make the corner arcs overlap, and a negative one
    // would turn them inside out.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    mesh.AddVertex({centre.x, centre.y, 0}, {0.5f, 0.5f}, Color::White());
    const Vec2 corners[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + radius, r.y + radius},
                             {r.x + r.width - radius, r.y + radius}};
    // Each corner sweeps a quarter turn, anticlockwise from the top right, in 9 points: 36 rim
    // vertices after the centre at index 0.
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = kHalfPi * (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps);
            mesh.AddVertex({corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle), 0},
                           {0, 0}, Color::White());
        }
    const int rim = static_cast<int>(mesh.positions.size()) - 1;
    for (int i = 1; i <= rim; ++i) {
        mesh.indices.push_back(0);
        mesh.indices.push_back(i);
        // The last triangle returns to vertex 1, the first on the rim, to close the fan.
        mesh.indices.push_back(i == rim ? 1 : i + 1);
    }
}

}  // namespace

void WritingPaper::Rebuild() {
    m_built = true;
    m_builtSize = {width(), height()};
    m_builtRadius = cornerRadius;
    m_builtBorder = borderWidth;
    const Rect r = localRect();
    RoundedRect(r, cornerRadius, m_border.local);
    // Taking the border off the radius keeps both arcs around the same centres, so the border is
    // equally wide at the corners: 28 and 6 give an inner radius of 22. A border wider than the
    // radius gives square inner corners.
    RoundedRect({r.x + borderWidth, r.y + borderWidth, r.width - 2 * borderWidth, r.height - 2 * borderWidth},
                cornerRadius - borderWidth, m_fill.local);
    m_border.Changed();
    m_fill.Changed();
}

void WritingPaper::CollectDraws(DrawCollector& collector) {
    if (!m_built || width() != m_builtSize.x || height() != m_builtSize.y || cornerRadius != m_builtRadius ||
        borderWidth != m_builtBorder)
        Rebuild();
    const Color fill = DrawColor(collector);
    // The border goes first because its mesh also covers the middle; its alpha is scaled by the
    // widget's so both fade together.
    DrawLocalMesh(collector, *this, borderColor.WithAlpha(borderColor.a * fill.a), m_border);
    DrawLocalMesh(collector, *this, fill, m_fill);
}

}  // namespace meadow
