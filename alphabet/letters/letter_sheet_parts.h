#pragma once
// Scene pieces made from a letter's strokes, all laid out in the same box centred on their
// parent's origin, so the letter, its guide, its checkpoints and its demonstration line up.

#include <memory>
#include <string>
#include <vector>

#include "alphabet/letters/tracing_parts.h"
#include "data/content/strokes/letter_box.h"

namespace meadow {

// The letter's checkpoints, named by the strokes library (unique across letters and cases).
std::vector<CheckpointSpot> LetterCheckpointSpots(const LetterBox& box);

// Half the checkpoint spacing: checkpoints are at least that far apart, so no checkpoint's
// collider reaches the centre of another.
float CheckpointColliderSide(const LetterBox& box);

struct DemonstrationLook {
    float dashWidth = 8;
    Color dash{0.2f, 0.25f, 0.45f, 1};
    std::string dotSprite = "Demo_Dot";
    int depth = 4;  // the guide; the dots above it
};

// A demonstration of one letter case (a WriteLetterHelpScript): the dotted guide and one row of
// dots per stroke.
GameObject& AddLetterDemonstration(GameObject& parent, const std::string& name,
                                   const std::shared_ptr<const LetterStrokes>& letters, char letter, bool isCapLetter,
                                   BoxSize box, const DemonstrationLook& look);

}  // namespace meadow
