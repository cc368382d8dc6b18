#pragma once

#include <string>
#include <vector>

#include "data/content/strokes/letter_box.h"

namespace meadow {

// A point of the letter that the tracing finger must pass over.
struct Checkpoint {
    std::string name;  // unique in the letter: "A_s1_p03" is the third checkpoint of stroke 1 of A
    int stroke = 0;    // 1-based, in writing order
    StrokePoint at;    // box units
};

// The spacing a finger hits: a sixth of the cap height.
float DefaultCheckpointSpacing(const LetterBox& box);

// Checkpoints along every stroke, no more than `spacing` apart along the stroke, both ends included. A point
// closer than half the spacing to one kept before (where strokes meet, or where a closed stroke ends) is left to
// that one, so no checkpoint hides another from the finger. Throws std::invalid_argument for a spacing that is
// not positive.
std::vector<Checkpoint> LetterCheckpoints(const LetterBox& box, float spacing);

}  // namespace meadow
