/*
 * Draws a single letter as a mesh of pen strokes and leaves other text to Label; the mesh is kept
 * between draws and rebuilt when its inputs change.
 */
#include "alphabet/letters/stroke_letter_label.h"

#include "alphabet/letters/local_strokes.h"
#include "data/content/strokes/letter_box.h"

namespace meadow {

void StrokeLetterLabel::Rebuild() {
    // Noted before the early return, so text without strokes doesn't cause a rebuild on every
    // draw.
    m_builtText = text();
    m_builtSize = {width(), height()};
    m_builtWidth = inkWidth;
    m_mesh.local.Clear();
    m_mesh.Changed();
    m_strokeLetter = letters && m_builtText.size() == 1 && letters->Has(m_builtText[0]) && width() > 0 && height() > 0;
    if (!m_strokeLetter) return;
    const LetterBox box(*letters, m_builtText[0], {width(), height()});
    const Rect r = localRect();
    for (const Polyline& stroke : box.Strokes()) {
        std::vector<Vec3> points;
        points.reserve(stroke.Points().size());
        // Shifts box coordinates to the corner of the label's rectangle.
        for (StrokePoint p : stroke.Points()) points.push_back({r.x + p.x, r.y + p.y, 0});
        AppendStroke(points, inkWidth, m_mesh.local);
    }
}

void StrokeLetterLabel::CollectDraws(DrawCollector& collector) {
    // Compared at draw time, so setters needn't report changes.
    if (text() != m_builtText || width() != m_builtSize.x || height() != m_builtSize.y || inkWidth != m_builtWidth)
        Rebuild();
    if (!m_strokeLetter) {
        Label::CollectDraws(collector);
        return;
    }
    DrawLocalMesh(collector, *this, DrawColor(collector), m_mesh);
}

}  // namespace meadow
