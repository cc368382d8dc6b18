/*
 * Turns each stroke of a laid-out letter into a row of dots with travel angles. StrokeStations
 * picks the distances along the stroke, the polyline supplies point and angle at each, and Behind
 * places the start marker.
 */
#include "data/content/strokes/letter_demonstration.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace meadow {
namespace {

constexpr float kDotsOfCapHeight = 1.0f / 8.0f;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

StrokePoint Behind(StrokePoint start, float angleDegrees, float distance, BoxSize box) {
    double radians = angleDegrees * kRadiansPerDegree;
    float x = start.x - static_cast<float>(std::cos(radians)) * distance;
    float y = start.y - static_cast<float>(std::sin(radians)) * distance;
    return {std::clamp(x, 0.0f, box.width), std::clamp(y, 0.0f, box.height)};
}

}  // namespace

float DefaultDemoDotSpacing(const LetterBox& box) { return box.CapHeight() * kDotsOfCapHeight; }

std::vector<DemoRow> LetterDemonstration(const LetterBox& box, float spacing) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(spacing > 0)) throw std::invalid_argument("demonstration dot spacing must be positive");
    std::vector<DemoRow> rows;
    int strokeNumber = 0;
    for (const Polyline& stroke : box.Strokes()) {
        DemoRow row;
        row.stroke = ++strokeNumber;
        for (float along : StrokeStations(stroke, spacing)) {
            row.dots.push_back({stroke.PointAt(along), stroke.AngleAt(along)});
        }
        // The front dot exists because StrokeStations begins its list with station 0. A dot stroke
        // has angle 0, so its marker lands one spacing to the left.
        row.marker = Behind(row.dots.front().at, row.dots.front().angleDegrees, spacing, box.Size());
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace meadow
