#pragma once

#include <vector>

#include "data/content/strokes/letter_strokes.h"

namespace meadow {

// One letter of a set laid out in a box: x from 0 to width rightwards, y from 0 to height upwards.
// The whole writing line (descender to ascender, with a small margin) fits the box at one scale shared by
// every letter of the set, so upper and lower case drawn in equal boxes share their baseline and size.
// The letter is centred across the box.
class LetterBox {
public:
    // Throws std::out_of_range for a letter the set does not hold, std::invalid_argument for an empty box.
    LetterBox(const LetterStrokes& set, char letter, BoxSize box);

    char Letter() const { return m_letter; }
    BoxSize Size() const { return m_box; }
    // Box units per frame unit.
    float Scale() const { return m_scale; }
    // The box height of a frame line, for drawing the handwriting lines behind the letter.
    float LineY(float frameY) const;
    const LetterFrame& Frame() const { return m_frame; }
    // The cap height in box units, the measure that spacings are taken from.
    float CapHeight() const { return (m_frame.capHeight - m_frame.baseline) * m_scale; }

    StrokePoint Place(StrokePoint framePoint) const;
    // The letter's strokes in writing order, in box units.
    const std::vector<Polyline>& Strokes() const { return m_strokes; }

private:
    char m_letter;
    BoxSize m_box;
    LetterFrame m_frame;
    float m_scale = 1;
    float m_offsetX = 0;
    float m_offsetY = 0;
    std::vector<Polyline> m_strokes;
};

}  // namespace meadow
