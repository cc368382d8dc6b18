/*
 * Walks a laid-out letter stroke by stroke, takes points at the stations along each stroke and
 * keeps those not too near an earlier one. Order matters: where strokes meet, the earlier stroke
 * owns the point.
 */
#include "data/content/strokes/letter_checkpoints.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace meadow {
namespace {

// A cap height of 60 box units gives a spacing of 10.
constexpr float kSpacingOfCapHeight = 1.0f / 6.0f;

std::string CheckpointName(char letter, int stroke, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%c_s%d_p%02d", letter, stroke, index);
    return name;
}

}  // namespace

float DefaultCheckpointSpacing(const LetterBox& box) { return box.CapHeight() * kSpacingOfCapHeight; }

std::vector<Checkpoint> LetterCheckpoints(const LetterBox& box, float spacing) {
    if (!(spacing > 0)) throw std::invalid_argument("checkpoint spacing must be positive");
    std::vector<Checkpoint> kept;
    auto taken = [&](StrokePoint p) {
        // Searches the points kept from all strokes so far: at spacing 10, a point 4 away is
        // dropped and one exactly 5 away stays.
        return std::any_of(kept.begin(), kept.end(),
                           [&](const Checkpoint& c) { return Distance(c.at, p) < spacing / 2; });
    };
    int strokeNumber = 0;
    for (const Polyline& stroke : box.Strokes()) {
        ++strokeNumber;
        int index = 0;
        for (float along : StrokeStations(stroke, spacing)) {
            StrokePoint p = stroke.PointAt(along);
            if (taken(p)) continue;
            // The index rises only for kept points, so the numbers in a stroke's names have no
            // gaps.
            kept.push_back({CheckpointName(box.Letter(), strokeNumber, ++index), strokeNumber, p});
        }
    }
    return kept;
}

}  // namespace meadow
