#pragma once
// The sheet a letter is written on: a rounded card in the widget's colour with a soft border.

#include <vector>

#include "alphabet/letters/local_strokes.h"
#include "platform/ui/widget.h"

namespace meadow {

class WritingPaper : public Widget {
public:
    float cornerRadius = 28;
    float borderWidth = 6;
    Color borderColor{0.78f, 0.84f, 0.95f, 1};

    void CollectDraws(DrawCollector& collector) override;

private:
    void Rebuild();

    LocalMesh m_border, m_fill;
    bool m_built = false;
    Vec2 m_builtSize{};
    float m_builtRadius = 0, m_builtBorder = 0;
};

}  // namespace meadow
