#pragma once
// Text on the UI, drawn by the backend one line at a time. The font size is in UI units.
// How the text and the rectangle agree is the overflow mode: the rectangle follows the text
// (wrapping at maxWidth when set), the height follows it, the text shrinks to fit, or lines
// past the height are dropped.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace meadow {

class Label : public Widget {
public:
    enum class Alignment { Automatic, Left, Center, Right };  // Automatic: by the pivot
    enum class Overflow { ResizeFreely, ResizeHeight, ShrinkContent, ClampContent };

    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    bool bold() const { return m_bold; }
    void SetBold(bool bold);
    Alignment alignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }
    Overflow overflow() const { return m_overflow; }
    void SetOverflow(Overflow overflow);
    // With ResizeFreely: the width to wrap at (0: one line per paragraph).
    float maxWidth() const { return m_maxWidth; }
    void SetMaxWidth(float width);

    // 0: the text is rendered at the size it shows. Else it is rendered as if the label's own
    // scale were `scale` (its parents' still count), and stretched to the size it shows: a label
    // whose scale is animated is rendered once, not once a frame at every size it passes.
    float rasterScale() const { return m_rasterScale; }
    void SetRasterScale(float scale) { m_rasterScale = scale; }

    // The laid-out lines and the size they are drawn at (smaller than fontSize when shrunk).
    const std::vector<std::string>& lines() const { return m_lines; }
    float drawnFontSize() const { return m_drawnSize; }

    void CollectDraws(DrawCollector& collector) override;

protected:
    void OnEnable() override;
    void OnDimensionsChanged() override;

private:
    void Relayout();
    void LayOutLines(float size, float width);

    std::string m_text;
    float m_fontSize = 32;
    bool m_bold = false;
    Alignment m_alignment = Alignment::Automatic;
    Overflow m_overflow = Overflow::ResizeFreely;
    float m_maxWidth = 0;
    float m_rasterScale = 0;

    std::vector<std::string> m_lines;
    std::vector<float> m_lineWidths;
    float m_drawnSize = 32;
    std::uint64_t m_layoutGeneration = ~0ull;
    bool m_layingOut = false;
};

}  // namespace meadow
