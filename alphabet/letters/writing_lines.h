#pragma once
// The writing lines of a handwriting sheet, across the widget: where the letter's descender,
// baseline, x-height and cap height fall. Each line has its own look; dashed lines are drawn as
// dashes of `dash` with gaps of `gap`. A line that would stick out of `within` (the sheet, when
// the lines move with a letter) is left out.

#include <vector>

#include "platform/core/ref.h"
#include "alphabet/letters/local_strokes.h"
#include "platform/ui/widget.h"

namespace meadow {

class WritingLines : public Widget {
public:
    struct Line {
        float y = 0;  // local units
        float width = 2;
        Color color = Color::White();
        bool dashed = false;
    };

    float dash = 18;
    float gap = 12;
    Ref<Widget> within;

    const std::vector<Line>& lines() const { return m_lines; }
    void SetLines(std::vector<Line> lines);

    void CollectDraws(DrawCollector& collector) override;

private:
    struct Built {
        LocalMesh mesh;
        Color color;
        float y = 0;
        float halfWidth = 0;
    };
    bool Inside(const Built& line) const;
    void Rebuild();

    std::vector<Line> m_lines;
    std::vector<Built> m_built;
    bool m_dirty = true;
    Vec2 m_builtSize{};
};

}  // namespace meadow
