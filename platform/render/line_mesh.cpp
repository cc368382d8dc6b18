#include "platform/render/line_mesh.h"

#include <algorithm>
#include <cmath>

namespace meadow {
namespace {

constexpr float kLineMeshPi = 3.14159265358979f;

struct StrokePoint {
    Vec2 at;
    float z;
    float u;     // fraction of the length
    float half;  // half the width
    Color color;
};

Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 LeftNormal(Vec2 direction) { return {-direction.y, direction.x}; }

int AddVertex(MeshData& out, Vec2 at, float z, Vec2 uv, Color color) { return out.AddVertex({at.x, at.y, z}, uv, color); }

// A pie slice around `p`: from the unit vector `from`, turning by `sweep` radians (positive is
// counter-clockwise) to `to`. Its end spokes are exactly `from` and `to`, so they meet the bands'
// corners without a sliver. `left` tells the rim which edge of the band it continues.
void AddWedge(MeshData& out, const StrokePoint& p, Vec2 from, Vec2 to, float sweep, Vec2 left) {
    const float step = kLineMeshPi / kLineRoundSegments;
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / step - 1e-3f)));
    const int center = AddVertex(out, p.at, p.z, {p.u, 0.5f}, p.color);
    for (int j = 0; j <= segments; ++j) {
        const Vec2 v = j == segments ? to : Rotate(from, sweep * static_cast<float>(j) / static_cast<float>(segments));
        AddVertex(out, p.at + v * p.half, p.z, {p.u, Dot(v, left) >= 0 ? 0.0f : 1.0f}, p.color);
    }
    for (int j = 0; j < segments; ++j) out.indices.insert(out.indices.end(), {center, center + 1 + j, center + 2 + j});
}

void AddBand(MeshData& out, const StrokePoint& a, const StrokePoint& b, Vec2 normal) {
    const int l0 = AddVertex(out, a.at + normal * a.half, a.z, {a.u, 0}, a.color);
    const int r0 = AddVertex(out, a.at - normal * a.half, a.z, {a.u, 1}, a.color);
    const int r1 = AddVertex(out, b.at - normal * b.half, b.z, {b.u, 1}, b.color);
    const int l1 = AddVertex(out, b.at + normal * b.half, b.z, {b.u, 0}, b.color);
    out.indices.insert(out.indices.end(), {l0, r0, r1, l0, r1, l1});
}

}  // namespace

void BuildLineMesh(const std::vector<Vec3>& points, const LineStyle& style, MeshData& out) {
    out.Clear();
    const float widest = std::max(style.startWidth, style.endWidth);
    if (points.empty() || !(widest > 0)) return;

    // Points closer than a ten-thousandth of the width add nothing but an undefined direction.
    const float minGap = widest * 1e-4f;
    std::vector<StrokePoint> stroke;
    std::vector<float> along;
    float length = 0;
    // A point that goes on in line with the segment before joins it: a straight run is one band,
    // drawn without joints (where a software renderer may leave a seam). Every point of a run lies
    // within `inLine` of the line its first segment started, so no curve is flattened.
    const float inLine = widest * 1e-3f;
    Vec2 runDirection{};
    for (const Vec3& p : points) {
        if (!stroke.empty()) {
            const Vec2 step = p.xy() - stroke.back().at;
            const float gap = step.Length();
            if (gap <= minGap) continue;
            length += gap;
            if (stroke.size() >= 2 && stroke.back().z == p.z && Dot(step, runDirection) > 0 &&
                std::abs(Cross(runDirection, p.xy() - stroke[stroke.size() - 2].at)) <= inLine) {
                stroke.back().at = p.xy();
                along.back() = length;
                continue;
            }
            runDirection = step * (1 / gap);
        }
        stroke.push_back({p.xy(), p.z, 0, 0, {}});
        along.push_back(length);
    }
    for (size_t i = 0; i < stroke.size(); ++i) {
        const float u = length > 0 ? along[i] / length : 0;
        stroke[i].u = u;
        stroke[i].half = std::max(0.0f, style.startWidth + (style.endWidth - style.startWidth) * u) * 0.5f;
        stroke[i].color = Color::Lerp(style.startColor, style.endColor, u);
    }

    if (stroke.size() == 1) {
        AddWedge(out, stroke[0], {1, 0}, {1, 0}, 2 * kLineMeshPi, {0, 1});
        return;
    }

    std::vector<Vec2> directions;
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
        const Vec2 d = stroke[i + 1].at - stroke[i].at;
        directions.push_back(d * (1 / d.Length()));
    }
    const Vec2 firstNormal = LeftNormal(directions.front());
    AddWedge(out, stroke.front(), firstNormal, firstNormal * -1, kLineMeshPi, firstNormal);
    for (size_t i = 0; i < directions.size(); ++i) {
        const Vec2 normal = LeftNormal(directions[i]);
        AddBand(out, stroke[i], stroke[i + 1], normal);
        if (i + 1 == directions.size()) break;
        // The turn at the segment's end point: the wedge fills the outer side.
        const float turn = std::atan2(Cross(directions[i], directions[i + 1]), Dot(directions[i], directions[i + 1]));
        if (std::abs(turn) < 1e-4f) continue;
        const Vec2 next = LeftNormal(directions[i + 1]);
        const float outside = turn > 0 ? -1.0f : 1.0f;
        AddWedge(out, stroke[i + 1], normal * outside, next * outside, turn, normal);
    }
    const Vec2 lastNormal = LeftNormal(directions.back());
    AddWedge(out, stroke.back(), lastNormal * -1, lastNormal, kLineMeshPi, lastNormal);
}

}  // namespace meadow
