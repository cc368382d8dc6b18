#pragma once
// The one rule both drawing screens follow for a finger's stroke: a point already in the stroke
// (a finger held still) adds nothing; a new one goes on the end of the list and of its line.

#include <vector>

#include "platform/core/math.h"

namespace meadow {

class LineRenderer;

// Whether `point` was new and added.
bool AppendStrokePoint(std::vector<Vec3>& points, LineRenderer* line, Vec3 point);

}  // namespace meadow
