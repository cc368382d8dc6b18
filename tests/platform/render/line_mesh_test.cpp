/*
 * Checks the triangle mesh that BuildLineMesh makes from points, a start and end width and two
 * colours. Exact vertex counts pin down caps, bands and joins; sampling the stroke's area then
 * finds gaps and spikes; a last pair of tests follows width and colour along the length and tries
 * zero width. The helpers measure distance to the line and look for a triangle around a point, so
 * coverage is judged from the finished mesh alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/line_mesh.h"

namespace meadow {
namespace {

constexpr float kPi = 3.14159265358979f;

// Projects p onto the line through a and b and clamps t to 0..1, so a point past an end measures
// to that end. When a equals b, t stays 0, which gives the distance to a instead of a division by
// zero.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return (p - (a + ab * t)).Length();
}

// The line must hold at least one point. Starting from the first point's distance gives a line
// without segments an answer too.
float DistanceToPolyline(Vec2 p, const std::vector<Vec3>& line) {
    float best = (p - line.front().xy()).Length();
    for (size_t i = 0; i + 1 < line.size(); ++i)
        best = std::fmin(best, DistanceToSegment(p, line[i].xy(), line[i + 1].xy()));
    return best;
}

// Mixed signs of the three cross products mean p is outside. Accepting all negative as well as all
// positive makes the winding irrelevant, and zero counts as inside, so a point on an edge shared
// by two triangles is no gap.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool Covered(Vec2 p, const MeshData& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        if (InTriangle(p, mesh.positions[static_cast<size_t>(mesh.indices[i])].xy(),
                       mesh.positions[static_cast<size_t>(mesh.indices[i + 1])].xy(),
                       mesh.positions[static_cast<size_t>(mesh.indices[i + 2])].xy()))
            return true;
    return false;
}

MeshData Build(const std::vector<Vec3>& points, float width = 0.2f) {
    MeshData mesh;
    BuildLineMesh(points, {width, width, Color::White(), Color::White()}, mesh);
    return mesh;
}

struct CountCase {
    const char* label;
    std::vector<Vec3> points;
    size_t vertices;
};

TEST(LineMesh, VertexCountsForCapsBandsAndJoins) {
    // With 8 round segments, for example, a cap would have 10 vertices, a quarter turn join 6 and
    // a dot 18. A half turn join has as many as a cap, hence 3 * cap in the cases that turn back.
    const size_t cap = 1 + (kLineRoundSegments + 1);  // centre and rim of a half turn
    const size_t band = 4;
    const size_t quarterJoin = 1 + (kLineRoundSegments / 2 + 1);
    const CountCase cases[] = {
        {"no points", {}, 0},
        {"one point is a dot", {{1, 1, 0}}, 1 + (2 * kLineRoundSegments + 1)},
        {"one segment", {{0, 0, 0}, {1, 0, 0}}, 2 * cap + band},
        {"repeats and depth-only moves add nothing", {{0, 0, 0}, {0, 0, 0}, {0, 0, 3}, {1, 0, 0}, {1, 0, 0}},
         2 * cap + band},
        {"straight middle points need no join nor a band of their own",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5f, 0, 0}}, 2 * cap + band},
        {"a point in line that turns back is kept", {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}}, 3 * cap + 2 * band},
        {"a right angle has a quarter turn join", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2 * cap + 2 * band + quarterJoin},
        {"turning back has a half turn join", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, 3 * cap + 2 * band},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.label);
        const MeshData mesh = Build(c.points);
        EXPECT_EQ(mesh.positions.size(), c.vertices);
        EXPECT_EQ(mesh.uvs.size(), c.vertices);
        EXPECT_EQ(mesh.colors.size(), c.vertices);
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // The cast turns a negative index into a huge number, so one comparison checks both ends
        // of the range.
        for (int index : mesh.indices) EXPECT_LT(static_cast<size_t>(index), mesh.positions.size());
    }
}

struct ShapeCase {
    const char* label;
    std::vector<Vec3> points;
};

// Every point within the stroke's half width of the line is covered (no gap at any turn), and
// no vertex lies further out (no spike).
TEST(LineMesh, SharpTurnsRepeatsAndLoopsAreCoveredWithoutGapsOrSpikes) {
    const ShapeCase cases[] = {
        {"zigzag with near reversals", {{0, 0, 0}, {1, 0.05f, 0}, {0, 0.1f, 0}, {1, 0.15f, 0}, {0.2f, 0.2f, 0}}},
        {"exact reversal", {{0, 0, 0}, {1, 0, 0}, {0.3f, 0, 0}}},
        {"right angles both ways", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}},
        {"repeated points in a turn", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}},
        {"a tiny loop", {{0, 0, 0}, {0.05f, 0, 0}, {0.05f, 0.05f, 0}, {0, 0.05f, 0}, {0, 0, 0}}},
        {"a lone dot", {{0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}}},
    };
    const float width = 0.2f, half = width / 2;
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.label);
        const MeshData mesh = Build(c.points, width);
        ASSERT_FALSE(mesh.indices.empty());
        for (const Vec3& v : mesh.positions) {
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
            // The extra 0.1% leaves room for float rounding: with half at 0.1, a vertex may lie
            // 0.1001 away.
            EXPECT_LE(DistanceToPolyline(v.xy(), c.points), half * 1.001f);
        }
        // Samples along each segment, across it, and all around each point.
        std::vector<Vec2> samples;
        for (size_t i = 0; i < c.points.size(); ++i) {
            const Vec2 p = c.points[i].xy();
            for (int k = 0; k < 64; ++k) {
                const float a = 2 * kPi * static_cast<float>(k) / 64;
                // Round ends are made of straight chords that run slightly inside the true circle,
                // so samples stay at 95% of the radius, here 0.095.
                samples.push_back(p + Vec2{std::cos(a), std::sin(a)} * (half * 0.95f));
            }
            if (i + 1 == c.points.size()) break;
            const Vec2 q = c.points[i + 1].xy(), d = q - p;
            // Repeated points give no direction, and dividing by their zero length would spoil the
            // normal. The circle around the point is sampled already.
            if (d.Length() == 0) continue;
            const Vec2 n = Vec2{-d.y, d.x} * (1 / d.Length());
            for (int k = 0; k <= 20; ++k)
                for (float across : {-0.95f, -0.5f, 0.0f, 0.5f, 0.95f})
                    samples.push_back(p + d * (static_cast<float>(k) / 20) + n * (across * half));
        }
        int gaps = 0;
        for (Vec2 s : samples) gaps += Covered(s, mesh) ? 0 : 1;
        EXPECT_EQ(gaps, 0);
    }
}

TEST(LineMesh, WidthAndColourRunFromStartToEndAlongTheLength) {
    MeshData mesh;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Three quarters of the length lie in the first segment.
    BuildLineMesh({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, {0.2f, 0.6f, red, blue}, mesh);
    float startSpan = 0, cornerSpan = 0, endSpan = 0;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        // The first segment runs along the x axis, so the stroke's edge at its start has x exactly
        // 0.
        if (p.x == 0) startSpan = std::fmax(startSpan, std::fabs(p.y));
        if (std::fabs(p.y - 1) < 1e-5f) endSpan = std::fmax(endSpan, std::fabs(p.x - 3));
        // The line turns left at (3, 0), so the outer side of the corner lies below it; the sign
        // test leaves out the centre and the inner side. The width there is 0.2 + 0.75 * (0.6 -
        // 0.2) = 0.5, and the span is half of that.
        if (std::fabs(p.x - 3) < 1e-5f && std::fabs(p.y) > 1e-5f && p.y < 0) cornerSpan = std::fmax(cornerSpan, -p.y);
        if (mesh.uvs[i].x == 0) {
            EXPECT_EQ(mesh.colors[i], red);
        }
        if (mesh.uvs[i].x == 1) {
            EXPECT_EQ(mesh.colors[i], blue);
        }
    }
    EXPECT_NEAR(startSpan, 0.1f, 1e-5f);
    EXPECT_NEAR(cornerSpan, 0.25f, 1e-5f);  // width 0.5 three quarters along
    EXPECT_NEAR(endSpan, 0.3f, 1e-5f);
}

TEST(LineMesh, ZeroWidthDrawsNothing) {
    MeshData mesh;
    BuildLineMesh({{0, 0, 0}, {1, 0, 0}}, {0, 0, Color::White(), Color::White()}, mesh);
    EXPECT_TRUE(mesh.indices.empty());
}

}  // namespace
}  // namespace meadow
