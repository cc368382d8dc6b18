#pragma once
// A label that writes its letter with the handwriting strokes children are taught, laid out in the
// label's rectangle as the letter's box, so it lines up with the dotted guide and the checkpoints
// made from the same strokes in a box of the same size. Text the stroke set does not hold is drawn
// in the font, as any label.

#include <memory>
#include <string>
#include <vector>

#include "alphabet/letters/local_strokes.h"
#include "platform/ui/label.h"

namespace meadow {

class LetterStrokes;

class StrokeLetterLabel : public Label {
public:
    std::shared_ptr<const LetterStrokes> letters;
    // Width of the pen, in UI units.
    float inkWidth = 40;

    void CollectDraws(DrawCollector& collector) override;

private:
    void Rebuild();

    LocalMesh m_mesh;  // for the text, size and pen below
    std::string m_builtText;
    Vec2 m_builtSize{};
    float m_builtWidth = 0;
    bool m_strokeLetter = false;
};

}  // namespace meadow
