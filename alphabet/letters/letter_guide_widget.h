#pragma once
// The dotted guide of one letter: short dashes along the middle of each stroke, from its very
// start to its very end, laid out in the widget's rectangle as the letter's box.

#include <memory>
#include <vector>

#include "alphabet/letters/local_strokes.h"
#include "platform/ui/widget.h"

namespace meadow {

class LetterStrokes;

class LetterGuideWidget : public Widget {
public:
    std::shared_ptr<const LetterStrokes> letters;
    char letter = 'A';
    float dashWidth = 8;  // UI units

    void CollectDraws(DrawCollector& collector) override;

private:
    void Rebuild();

    LocalMesh m_mesh;
    bool m_built = false;
    char m_builtLetter = 0;
    Vec2 m_builtSize{};
    float m_builtWidth = 0;
};

}  // namespace meadow
