/*
 * Measures length and heading between two stroke points; the heading comes from atan2, so it lies
 * within -180 to 180 degrees.
 */
#include "data/content/strokes/stroke_point.h"

#include <cmath>

namespace meadow {

float Distance(StrokePoint a, StrokePoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

float AngleDegrees(StrokePoint from, StrokePoint to) {
    if (from == to) return 0;
    return static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / 3.14159265358979323846);
}

}  // namespace meadow
