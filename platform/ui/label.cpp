/*
 * Breaks the text into lines as the overflow mode asks and hands them to the collector one at a
 * time. The setters that affect layout go through Relayout, and only when the value really
 * changes; drawing reuses the stored lines and widths. The layout remembers the resources'
 * generation it was made with, so enabling or drawing the label after that has changed lays it out
 * again.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/draw_collector.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_resources.h"

namespace meadow {
namespace {
// Keeps rounding errors from rejecting text that exactly fills its rectangle.
constexpr float kFitSlack = 1e-3f;
}  // namespace

void Label::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    Relayout();
}

void Label::SetFontSize(float size) {
    // Clamped before the comparison, so asking for 0 on a label already at size 1 does no work.
    size = std::max(1.0f, size);
    if (size == m_fontSize) return;
    m_fontSize = size;
    Relayout();
}

void Label::SetBold(bool bold) {
    if (bold == m_bold) return;
    m_bold = bold;
    Relayout();
}

void Label::SetOverflow(Overflow overflow) {
    if (overflow == m_overflow) return;
    m_overflow = overflow;
    Relayout();
}

void Label::SetMaxWidth(float width) {
    width = std::max(0.0f, width);
    if (width == m_maxWidth) return;
    m_maxWidth = width;
    Relayout();
}

void Label::OnEnable() {
    Widget::OnEnable();
    if (m_layoutGeneration != resources().generation()) Relayout();
}

// Relayout sets m_layingOut while it works, so a change of dimensions that it makes itself does
// not start another layout.
void Label::OnDimensionsChanged() {
    // The text follows a rectangle given from outside (anchors, the game) unless it sizes it.
    if (!m_layingOut && m_overflow != Overflow::ResizeFreely) Relayout();
}

// Measures with the same size and weight as the wrapping, and keeps the lists parallel:
// m_lineWidths[i] belongs to m_lines[i].
void Label::LayOutLines(float size, float width) {
    const FontMetrics& metrics = resources().fonts();
    m_drawnSize = size;
    m_lines = WrapText(m_text, {size, m_bold, width}, metrics);
    m_lineWidths.clear();
    for (const auto& line : m_lines) m_lineWidths.push_back(metrics.Measure(line, size, m_bold));
}

void Label::Relayout() {
    const FontMetrics& metrics = resources().fonts();
    m_layoutGeneration = resources().generation();
    m_layingOut = true;
    // This and blockHeight read the lines when called, so LayOutLines must run before either gives
    // a meaningful answer.
    auto widest = [this] { return m_lineWidths.empty() ? 0.0f : *std::max_element(m_lineWidths.begin(), m_lineWidths.end()); };
    auto blockHeight = [&](float size) { return static_cast<float>(m_lines.size()) * metrics.LineHeight(size); };
    switch (m_overflow) {
        case Overflow::ResizeFreely:
            // Wraps at m_maxWidth and not at the current width, which is itself a result of the
            // layout here.
            LayOutLines(m_fontSize, m_maxWidth);
            SetDimensions(widest(), blockHeight(m_fontSize));
            break;
        case Overflow::ResizeHeight:
            LayOutLines(m_fontSize, width());
            SetDimensions(width(), blockHeight(m_fontSize));
            break;
        case Overflow::ShrinkContent:
            // A rectangle with no room (not laid out yet, or flattened) fits no size: the smallest.
            for (float size = width() > 0 && height() > 0 ? m_fontSize : 1;; size = std::max(1.0f, size - 1)) {
                // Each size is wrapped afresh, since smaller text may need fewer lines. Sizes fall
                // by 1 down to 1: a font size of 2.5 tries 2.5, 1.5 and 1, and the last is kept
                // even if it does not fit.
                LayOutLines(size, width());
                const bool fits = blockHeight(size) <= height() + kFitSlack && widest() <= width() + kFitSlack;
                if (fits || size <= 1) break;
            }
            break;
        case Overflow::ClampContent: {
            LayOutLines(m_fontSize, width());
            const float lineHeight = metrics.LineHeight(m_fontSize);
            // Counts whole lines only: a height of 100 with a line height of 32 keeps 3. A line
            // height of 0 keeps none, which avoids the division.
            const auto fitting = static_cast<std::size_t>(lineHeight > 0 ? std::floor((height() + kFitSlack) / lineHeight) : 0);
            if (m_lines.size() > fitting) {
                m_lines.resize(fitting);
                m_lineWidths.resize(fitting);
            }
            break;
        }
    }
    m_layingOut = false;
}

void Label::CollectDraws(DrawCollector& collector) {
    if (m_layoutGeneration != resources().generation()) Relayout();
    if (m_lines.empty()) return;
    const Color c = DrawColor(collector);
    if (c.a <= 0) return;

    // Uses the size the lines were laid out at, which ShrinkContent may have made smaller than the
    // font size.
    const float lineHeight = resources().fonts().LineHeight(m_drawnSize);
    const Rect r = localRect();
    const Vec2 offset = PivotOffset(pivot);
    const float block = static_cast<float>(m_lines.size()) * lineHeight;
    // The block of lines sits in the rectangle as the pivot says: at the top, middle or bottom.
    const float top = r.y + r.height - (r.height - block) * (1 - offset.y);
    // Automatic alignment keeps this share from the pivot; the other three replace it.
    float across = offset.x;
    if (m_alignment == Alignment::Left) across = 0;
    if (m_alignment == Alignment::Center) across = 0.5f;
    if (m_alignment == Alignment::Right) across = 1;

    const Mat4 toWorld = transform().LocalToWorld();
    TextStyle style;
    style.bold = m_bold;
    float scale = transform().lossyScale().y;
    // Swaps the label's own scale for m_rasterScale: a total of 3 with an own scale of 1.5 and a
    // raster scale of 1 gives 2. Only the pixel size changes, as the corners still use the full
    // transform. An own scale of 0 cannot be divided out, so the total stays.
    if (const float own = transform().localScale().y; m_rasterScale > 0 && own != 0) scale *= m_rasterScale / own;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(m_drawnSize * scale * collector.PixelsPerWorld())));
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // An empty line draws nothing but still takes up its height, because positions come from
        // the index.
        if (m_lines[i].empty()) continue;
        const float w = m_lineWidths[i];
        // Shares out the spare width: a line of 120 in a rectangle of 200 starts 40 from the left
        // when centred.
        const float x0 = r.x + (r.width - w) * across;
        const float y1 = top - static_cast<float>(i) * lineHeight;
        const float y0 = y1 - lineHeight;
        const Vec3 corners[4] = {toWorld.TransformPoint({x0, y0, 0}), toWorld.TransformPoint({x0, y1, 0}),
                                 toWorld.TransformPoint({x0 + w, y1, 0}), toWorld.TransformPoint({x0 + w, y0, 0})};
        collector.AddText(m_lines[i], style, corners, c, depth);
    }
}

}  // namespace meadow
