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

size_t Polyline::PieceAt(float distance) const {
    // Index i of the piece from point i to i + 1 that holds the distance.
    auto it = std::upper_bound(m_along.begin(), m_along.end(), distance);
    size_t after = static_cast<size_t>(it - m_along.begin());
    return std::clamp<size_t>(after == 0 ? 0 : after - 1, 0, m_points.size() - 2);
}

StrokePoint Polyline::PointAt(float distance) const {
    if (m_points.size() < 2 || distance <= 0) return m_points.front();
    if (distance >= Length()) return m_points.back();
    size_t i = PieceAt(distance);
    float piece = m_along[i + 1] - m_along[i];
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
    return Polyline(std::move(mapped));
}

std::vector<float> EvenStations(float length, float maxStep) {
    if (!(maxStep > 0)) throw std::invalid_argument("stations need a positive step");
    if (length <= 0) return {0.0f};
    int steps = std::max(1, static_cast<int>(std::ceil(length / maxStep - 1e-4f)));
    std::vector<float> stations;
    stations.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) stations.push_back(length * static_cast<float>(i) / static_cast<float>(steps));
    return stations;
}

}  // namespace meadow
