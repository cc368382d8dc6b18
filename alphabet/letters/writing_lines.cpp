/*
 * Draws horizontal lines across a widget from a list of positions, widths, colours and dash flags.
 * SetLines only stores the list; the next CollectDraws turns it into one local mesh per line and
 * keeps those meshes until the list or the widget's size changes. The fit inside the sheet is
 * tested on each draw, since it depends on where the widget stands.
 */
#include "alphabet/letters/writing_lines.h"

#include <algorithm>

#include "alphabet/letters/local_strokes.h"

namespace meadow {

void WritingLines::SetLines(std::vector<Line> lines) {
    m_lines = std::move(lines);
    m_dirty = true;
}

void WritingLines::Rebuild() {
    m_dirty = false;
    m_builtSize = {width(), height()};
    m_built.clear();
    const Rect r = localRect();
    const float left = r.x, right = r.x + r.width;
    for (const Line& line : m_lines) {
        Built built{{}, line.color, line.y, line.width / 2};
        const float bottom = line.y - line.width / 2;
        if (!line.dashed) {
            AppendRectangle({left, bottom, right - left, line.width}, built.mesh.local);
        } else {
            // At the default 18 and 12, a width of 100 gets dashes at 0, 30, 60 and 90 from the
            // left, the last cut to 10 so it ends at the edge.
            for (float x = left; x < right; x += dash + gap)
                AppendRectangle({x, bottom, std::min(dash, right - x), line.width}, built.mesh.local);
        }
        m_built.push_back(std::move(built));
    }
}

// Compares world heights only, counting the line's full thickness; without a sheet every line
// passes.
bool WritingLines::Inside(const Built& line) const {
    const Widget* sheet = within.Get();
    if (!sheet) return true;
    Vec3 corners[4];
    sheet->GetWorldCorners(corners);
    const Mat4 toWorld = transform().LocalToWorld();
    const float top = toWorld.TransformPoint({0, line.y + line.halfWidth, 0}).y;
    const float bottom = toWorld.TransformPoint({0, line.y - line.halfWidth, 0}).y;
    return bottom >= corners[0].y && top <= corners[1].y;
}

void WritingLines::CollectDraws(DrawCollector& collector) {
    if (m_dirty || width() != m_builtSize.x || height() != m_builtSize.y) Rebuild();
    const float alpha = DrawColor(collector).a;
    for (Built& built : m_built)
        if (Inside(built)) DrawLocalMesh(collector, *this, built.color.WithAlpha(built.color.a * alpha), built.mesh);
}

}  // namespace meadow
