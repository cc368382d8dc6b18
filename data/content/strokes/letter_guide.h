#pragma once

#include <vector>

#include "data/content/strokes/letter_box.h"

namespace meadow {

// One dash of the dotted guide; a dot stroke gives a dash of length 0.
struct Dash {
    StrokePoint start;
    StrokePoint end;
    StrokePoint centre;          // halfway along the stroke between start and end
    float angleDegrees = 0;      // direction of the stroke at the centre
};

struct GuideStyle {
    float dash = 0;  // box units
    float gap = 0;
};

// Dashes about a tenth of the cap height with slightly shorter gaps.
GuideStyle DefaultGuideStyle(const LetterBox& box);

// Per stroke, in writing order, dashes from the very start to the very end of the stroke: the dash and gap
// lengths are stretched a little so that every stroke, and every piece of it between corners, begins and ends
// with a dash. Throws std::invalid_argument when the dash or gap is not positive.
std::vector<std::vector<Dash>> LetterGuide(const LetterBox& box, GuideStyle style);

}  // namespace meadow
