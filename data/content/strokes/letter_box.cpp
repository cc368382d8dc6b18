/*
 * Fits a letter's strokes into a box: the constructor works out a scale and offsets, then maps the
 * strokes once for later reads. Scale and baseline come from the whole set's frame and widest ink,
 * while only the sideways centring depends on the letter.
 */
#include "data/content/strokes/letter_box.h"

#include <algorithm>
#include <stdexcept>

namespace meadow {
namespace {

// Room around the writing line so that dots on the outermost strokes stay inside the box.
constexpr float kMarginOfLineHeight = 0.06f;

}  // namespace

LetterBox::LetterBox(const LetterStrokes& set, char letter, BoxSize box)
    : m_letter(letter), m_box(box), m_frame(set.Frame()) {
    // The negated tests refuse NaN as well as zero and negative sizes.
    if (!(box.width > 0) || !(box.height > 0)) throw std::invalid_argument("a letter box needs a positive size");
    const std::vector<Polyline>& strokes = set.Strokes(letter);
    float margin = kMarginOfLineHeight * m_frame.Height();
    float frameWidth = set.WidestInk() + 2 * margin;
    float frameHeight = m_frame.Height() + 2 * margin;
    m_scale = std::min(box.width / frameWidth, box.height / frameHeight);
    float inkCentre = (set.InkLeft(letter) + set.InkRight(letter)) / 2;
    m_offsetX = box.width / 2 - inkCentre * m_scale;
    // With frame height 100, descender -20, scale 2 and a box 224 high, the margin is 6 and the
    // offset 52, so the descender lands at 12, the scaled margin.
    m_offsetY = (box.height - frameHeight * m_scale) / 2 + (margin - m_frame.descender) * m_scale;
    m_strokes.reserve(strokes.size());
    // Place reads the scale and both offsets, so they must be set before this.
    for (const Polyline& stroke : strokes) m_strokes.push_back(stroke.Mapped([this](StrokePoint p) { return Place(p); }));
}

float LetterBox::LineY(float frameY) const { return m_offsetY + frameY * m_scale; }

StrokePoint LetterBox::Place(StrokePoint framePoint) const {
    return {m_offsetX + framePoint.x * m_scale, m_offsetY + framePoint.y * m_scale};
}

}  // namespace meadow
