#pragma once

#include <functional>
#include <vector>

#include "data/content/strokes/stroke_point.h"

namespace meadow {

// An open path of straight pieces with its length measured along the way; a single point is a dot.
class Polyline {
public:
    // Consecutive repeated points are dropped; an empty list gives an empty polyline.
    explicit Polyline(std::vector<StrokePoint> points = {});

    const std::vector<StrokePoint>& Points() const { return m_points; }
    bool Empty() const { return m_points.empty(); }
    float Length() const { return m_along.empty() ? 0.0f : m_along.back(); }
    StrokePoint Front() const { return m_points.front(); }
    StrokePoint Back() const { return m_points.back(); }

    // The point at a distance along the path, clamped to its ends.
    StrokePoint PointAt(float distance) const;
    // Direction of travel at a distance along the path, in degrees; 0 for a dot.
    float AngleAt(float distance) const;
    // The same path with every point mapped.
    Polyline Mapped(const std::function<StrokePoint(StrokePoint)>& map) const;
    // Distances along the path of its start, of every point where it turns sharply (the point of a V, the cusp
    // of a B) and of its end: the ends of its smooth pieces. A dot gives {0, 0}.
    std::vector<float> PieceEnds() const;

private:
    size_t PieceAt(float distance) const;

    std::vector<StrokePoint> m_points;
    std::vector<float> m_along;  // distance from the start to each point
};

// Where a path turns by more than this at one point, it has a corner.
constexpr float kCornerDegrees = 30;

// Distances 0 .. length cut into the fewest equal steps no longer than maxStep, both ends included.
// A length of zero gives the single station 0; a step that is not positive is refused.
std::vector<float> EvenStations(float length, float maxStep);

// Even stations along each piece of a stroke between its corners, so that its ends and corners are stations.
std::vector<float> StrokeStations(const Polyline& stroke, float maxStep);

}  // namespace meadow
