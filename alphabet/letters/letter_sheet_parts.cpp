/*
 * Converts a letter's strokes into scene pieces: checkpoint positions and an animated
 * demonstration. Both take their points from a LetterBox and pass them through Centred, which
 * moves the origin from the box's corner to its middle. The demonstration's dots become sprites
 * grouped in one object per stroke, and the script receives those objects as its rows.
 */
#include "alphabet/letters/letter_sheet_parts.h"

#include <cstdio>

#include "frame/kit/scene_parts.h"
#include "alphabet/letters/letter_guide_widget.h"
#include "alphabet/letters/write_letter_help_script.h"
#include "data/content/strokes/letter_checkpoints.h"
#include "data/content/strokes/letter_demonstration.h"

namespace meadow {
namespace {

// Box units (origin at the lower left) to the parent's units (origin at the box's centre).
Vec3 Centred(const LetterBox& box, StrokePoint p) { return {p.x - box.Size().width / 2, p.y - box.Size().height / 2, 0}; }

// Pads to two digits, so ("Dot_", 3) gives "Dot_03"; a text over 23 characters would be cut short,
// not overrun the buffer.
std::string Numbered(const char* prefix, int n) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

}  // namespace

// In a box of 200 by 300, a checkpoint at (50, 300) comes out at (-50, 150).
std::vector<CheckpointSpot> LetterCheckpointSpots(const LetterBox& box) {
    std::vector<CheckpointSpot> spots;
    for (const Checkpoint& checkpoint : LetterCheckpoints(box, DefaultCheckpointSpacing(box)))
        spots.push_back({checkpoint.name, Centred(box, checkpoint.at).xy()});
    return spots;
}

float CheckpointColliderSide(const LetterBox& box) { return DefaultCheckpointSpacing(box) / 2; }

GameObject& AddLetterDemonstration(GameObject& parent, const std::string& name,
                                   const std::shared_ptr<const LetterStrokes>& letters, char letter, bool isCapLetter,
                                   BoxSize box, const DemonstrationLook& look) {
    GameObject& demo = parent.AddChild(name);
    // The strokes are dereferenced here, so letters must not be null.
    const LetterBox layout(*letters, letter, box);

    auto* guide = demo.AddChild("Guide").AddComponent<LetterGuideWidget>();
    guide->letters = letters;
    guide->letter = letter;
    guide->dashWidth = look.dashWidth;
    guide->color = look.dash;
    guide->depth = look.depth;
    // The guide builds its own LetterBox from its dimensions, so it needs the same size as layout
    // for the dashes to lie under the dots.
    guide->SetDimensions(box.width, box.height);

    auto* script = demo.AddComponent<WriteLetterHelpScript>();
    script->IsForCapLetter = isCapLetter;
    const std::vector<DemoRow> rows = LetterDemonstration(layout, DefaultDemoDotSpacing(layout));
    for (const DemoRow& row : rows) {
        GameObject& rowObject = demo.AddChild(Numbered("Row_", row.stroke));
        // Numbering restarts in each row, so every stroke's first dot is "Dot_01".
        int dot = 0;
        for (const DemoDot& at : row.dots)
            AddSprite(rowObject, Numbered("Dot_", ++dot), look.dotSprite, Centred(layout, at.at), look.depth + 1);
        // Rows are added in the order LetterDemonstration lists them, and the script keeps that
        // order.
        script->ArrOfhelpRow.emplace_back(&rowObject);
    }
    return demo;
}

}  // namespace meadow
