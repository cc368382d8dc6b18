#pragma once

#include <vector>

#include "data/content/strokes/letter_box.h"

namespace meadow {

struct DemoDot {
    StrokePoint at;          // box units
    float angleDegrees = 0;  // direction of travel here, for an arrow
};

// One stroke of a demonstration: the dots in the order they pop up, the first where the pen starts and the
// last where it stops, and a place for the start marker (a number or arrow tail) just behind the first dot.
struct DemoRow {
    int stroke = 0;  // 1-based, in writing order
    std::vector<DemoDot> dots;
    StrokePoint marker;
};

// Dots an eighth of the cap height apart: a close row that reads as a line being drawn, and at 0.2 s a dot
// even M or W is shown in about six seconds.
float DefaultDemoDotSpacing(const LetterBox& box);

// One row per stroke, in writing order, dots no more than `spacing` apart, both ends included. The marker sits
// one spacing behind the start, against the direction of travel, kept inside the box. Throws
// std::invalid_argument for a spacing that is not positive.
std::vector<DemoRow> LetterDemonstration(const LetterBox& box, float spacing);

}  // namespace meadow
