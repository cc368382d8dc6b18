/*
 * Draws a letter's dashes from a cached mesh. CollectDraws compares the letter, size and dash
 * width with those of the last build and calls Rebuild only when one differs.
 */
#include "alphabet/letters/letter_guide_widget.h"

#include "alphabet/letters/local_strokes.h"
#include "data/content/strokes/letter_guide.h"

namespace meadow {

void LetterGuideWidget::Rebuild() {
    // Recorded before the early return below, so a letter that can't be drawn leaves an empty mesh
    // and isn't tried again on every draw.
    m_built = true;
    m_builtLetter = letter;
    m_builtSize = {width(), height()};
    m_builtWidth = dashWidth;
    m_mesh.local.Clear();
    m_mesh.Changed();
    if (!letters || !letters->Has(letter) || width() <= 0 || height() <= 0) return;
    const LetterBox box(*letters, letter, {width(), height()});
    const Rect r = localRect();
    // Stroke points count from the box's lower left, so the rectangle's corner is added: with r.x
    // = -50, a point at 10 lands at -40.
    auto local = [&](StrokePoint p) { return Vec3{r.x + p.x, r.y + p.y, 0}; };
    for (const auto& stroke : LetterGuide(box, DefaultGuideStyle(box)))
        for (const Dash& dash : stroke) AppendStroke({local(dash.start), local(dash.centre), local(dash.end)}, dashWidth, m_mesh.local);
}

void LetterGuideWidget::CollectDraws(DrawCollector& collector) {
    if (!m_built || letter != m_builtLetter || width() != m_builtSize.x || height() != m_builtSize.y ||
        dashWidth != m_builtWidth)
        Rebuild();
    DrawLocalMesh(collector, *this, DrawColor(collector), m_mesh);
}

}  // namespace meadow
