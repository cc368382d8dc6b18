#include "alphabet/letters/local_strokes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/game_object.h"
#include "platform/render/draw_collector.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

constexpr float kPi = 3.14159265358979f;
// Turns sharper than this end a band and start another, with a round join between them.
constexpr float kSmoothTurnDegrees = 30;
// A disc gets a segment for every two units of its radius, within these bounds.
constexpr int kFewestDiscSegments = 8;
constexpr int kMostDiscSegments = 24;

Vec2 Unit(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vec2{1, 0};
}
Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

int Vertex(MeshData& mesh, Vec2 at) { return mesh.AddVertex({at.x, at.y, 0}, {0, 0}, Color::White()); }

// A full disc. It overlaps the ends of the bands it joins, so no seam shows where they meet.
void AddDisc(MeshData& mesh, Vec2 centre, float radius) {
    const int segments = std::clamp(static_cast<int>(radius / 2), kFewestDiscSegments, kMostDiscSegments);
    const int c = Vertex(mesh, centre);
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        Vertex(mesh, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) mesh.indices.insert(mesh.indices.end(), {c, c + 1 + i, c + 1 + (i + 1) % segments});
}

// One band through the points, its sides mitred at every point, each point's two side vertices
// shared by the quads on either side of it, so neighbouring quads meet without a crack.
void AddBand(MeshData& mesh, const std::vector<Vec2>& points, float half) {
    int previousLeft = -1, previousRight = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 in = Unit(points[i] - points[i == 0 ? 0 : i - 1]);
        const Vec2 out = Unit(points[i + 1 < points.size() ? i + 1 : i] - points[i]);
        const Vec2 nIn = LeftNormal(i == 0 ? out : in), nOut = LeftNormal(i + 1 == points.size() ? in : out);
        const Vec2 miter = Unit(nIn + nOut);
        const float reach = half / std::max(0.5f, Dot(miter, nOut));
        const int left = Vertex(mesh, points[i] + miter * reach);
        const int right = Vertex(mesh, points[i] - miter * reach);
        if (previousLeft >= 0)
            mesh.indices.insert(mesh.indices.end(), {previousLeft, previousRight, right, previousLeft, right, left});
        previousLeft = left;
        previousRight = right;
    }
}

}  // namespace

void AppendStroke(const std::vector<Vec3>& points, float width, MeshData& mesh) {
    std::vector<Vec2> piece;
    for (const Vec3& p : points)
        if (piece.empty() || !(p.xy() == piece.back())) piece.push_back(p.xy());
    if (piece.empty() || !(width > 0)) return;
    const float half = width / 2;
    const float smooth = std::cos(kSmoothTurnDegrees * kPi / 180);
    AddDisc(mesh, piece.front(), half);
    std::vector<Vec2> band{piece.front()};
    for (std::size_t i = 1; i < piece.size(); ++i) {
        band.push_back(piece[i]);
        const bool last = i + 1 == piece.size();
        const bool corner = !last && Dot(Unit(piece[i] - piece[i - 1]), Unit(piece[i + 1] - piece[i])) < smooth;
        if (!last && !corner) continue;
        AddBand(mesh, band, half);
        AddDisc(mesh, piece[i], half);
        band = {piece[i]};
    }
}

void AppendRectangle(Rect rect, MeshData& mesh) {
    const int a = Vertex(mesh, {rect.x, rect.y});
    Vertex(mesh, {rect.x, rect.y + rect.height});
    Vertex(mesh, {rect.x + rect.width, rect.y + rect.height});
    Vertex(mesh, {rect.x + rect.width, rect.y});
    mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
}

void DrawLocalMesh(DrawCollector& collector, const Widget& widget, Color color, LocalMesh& mesh) {
    if (mesh.local.indices.empty() || color.a <= 0) return;
    const Mat4 toWorld = widget.transform().LocalToWorld();
    if (!mesh.fresh || std::memcmp(toWorld.m, mesh.toWorld.m, sizeof toWorld.m) != 0) {
        mesh.toWorld = toWorld;
        mesh.world.resize(mesh.local.positions.size());
        for (std::size_t i = 0; i < mesh.world.size(); ++i) mesh.world[i] = toWorld.TransformPoint(mesh.local.positions[i]);
        mesh.fresh = true;
    }
    if (mesh.colors.size() != mesh.world.size() || (!mesh.colors.empty() && !(mesh.colors.front() == color)))
        mesh.colors.assign(mesh.world.size(), color);
    collector.AddMesh(DrawSource::Color, {}, mesh.world, mesh.local.uvs, mesh.colors, mesh.local.indices, widget.depth);
}

}  // namespace meadow
