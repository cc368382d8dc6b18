/*
 * Measures a path once, at construction, and answers questions by distance along it. The running
 * lengths stand index for index beside the points, and a search in them finds the piece holding a
 * distance. PieceEnds splits the path at corners, and StrokeStations spaces stations evenly within
 * each of those parts.
 */
#include "data/content/strokes/polyline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace meadow {

Polyline::Polyline(std::vector<StrokePoint> points) {
    for (StrokePoint p : points) {
        if (!m_points.empty() && m_points.back() == p) continue;
        m_along.push_back(m_points.empty() ? 0.0f : m_along.back() + Distance(m_points.back(), p));
        m_points.push_back(p);
    }
}

// Needs at least two points, since size() - 2 would wrap round below that; callers check first.
size_t Polyline::PieceAt(float distance) const {
    // Index i of the piece from point i to i + 1 that holds the distance.
    auto it = std::upper_bound(m_along.begin(), m_along.end(), distance);
    // Counts the points at or before the distance. With lengths 0, 10, 25, distance 10 gives 2 and
    // so piece 1, the one leaving the corner; distance 25 gives 3, clamped back to piece 1.
    size_t after = static_cast<size_t>(it - m_along.begin());
    return std::clamp<size_t>(after == 0 ? 0 : after - 1, 0, m_points.size() - 2);
}

StrokePoint Polyline::PointAt(float distance) const {
    if (m_points.size() < 2 || distance <= 0) return m_points.front();
    if (distance >= Length()) return m_points.back();
    size_t i = PieceAt(distance);
    float piece = m_along[i + 1] - m_along[i];
    // The ends were handled above, so the piece found here ends strictly beyond the distance and
    // its length is not zero.
    float t = (distance - m_along[i]) / piece;
    StrokePoint a = m_points[i], b = m_points[i + 1];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float Polyline::AngleAt(float distance) const {
    if (m_points.size() < 2) return 0;
    size_t i = PieceAt(std::clamp(distance, 0.0f, Length()));
    return AngleDegrees(m_points[i], m_points[i + 1]);
}

Polyline Polyline::Mapped(const std::function<StrokePoint(StrokePoint)>& map) const {
    std::vector<StrokePoint> mapped;
    mapped.reserve(m_points.size());
    for (StrokePoint p : m_points) mapped.push_back(map(p));
    // Going through the constructor measures the lengths anew and drops neighbours that the map
    // made equal.
    return Polyline(std::move(mapped));
}

std::vector<float> Polyline::PieceEnds() const {
    std::vector<float> ends{0.0f};
    for (size_t i = 1; i + 1 < m_points.size(); ++i) {
        float turn = std::fabs(AngleDegrees(m_points[i], m_points[i + 1]) - AngleDegrees(m_points[i - 1], m_points[i]));
        // Headings wrap at 180 degrees: 170 and -170 differ by 340, but the real turn is 20.
        if (turn > 180) turn = 360 - turn;
        if (turn > kCornerDegrees) ends.push_back(m_along[i]);
    }
    ends.push_back(Length());
    return ends;
}

std::vector<float> EvenStations(float length, float maxStep) {
    if (!(maxStep > 0)) throw std::invalid_argument("stations need a positive step");
    if (length <= 0) return {0.0f};
    // The small slack absorbs rounding: a ratio of 3.00005 gives 3 steps, not 4, so a step may
    // exceed maxStep by a hair.
    int steps = std::max(1, static_cast<int>(std::ceil(length / maxStep - 1e-4f)));
    std::vector<float> stations;
    stations.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) stations.push_back(length * static_cast<float>(i) / static_cast<float>(steps));
    return stations;
}

std::vector<float> StrokeStations(const Polyline& stroke, float maxStep) {
    std::vector<float> bounds = stroke.PieceEnds();
    std::vector<float> stations{0.0f};
    for (size_t i = 1; i < bounds.size(); ++i) {
        std::vector<float> piece = EvenStations(bounds[i] - bounds[i - 1], maxStep);
        // Starts at 1 because a piece's station 0 is the end of the piece before, already in the
        // list.
        for (size_t k = 1; k < piece.size(); ++k) stations.push_back(bounds[i - 1] + piece[k]);
    }
    return stations;
}

}  // namespace meadow
