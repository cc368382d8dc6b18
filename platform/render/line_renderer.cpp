#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/io/log.h"
#include "platform/render/draw_collector.h"

namespace meadow {
namespace {

bool InRange(int index, const std::vector<Vec3>& points, std::string_view what) {
    if (index >= 0 && static_cast<size_t>(index) < points.size()) return true;
    log::WarningOnce(std::string("line-index:") + std::string(what),
                     "line renderer: " + std::string(what) + " index " + std::to_string(index) + " is outside 0.." +
                         std::to_string(static_cast<int>(points.size()) - 1));
    return false;
}

}  // namespace

void LineRenderer::SetPositionCount(int count) { m_positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (InRange(index, m_positions, "SetPosition")) m_positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return InRange(index, m_positions, "GetPosition") ? m_positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) { m_positions = std::move(positions); }

void LineRenderer::BuildWorldMesh(MeshData& out) const {
    const LineStyle style{startWidth, endWidth, startColor, endColor};
    if (useWorldSpace) {
        BuildLineMesh(m_positions, style, out);
        return;
    }
    const Mat4 toWorld = transform().LocalToWorld();
    std::vector<Vec3> world;
    world.reserve(m_positions.size());
    for (const Vec3& p : m_positions) world.push_back(toWorld.TransformPoint(p));
    BuildLineMesh(world, style, out);
}

void LineRenderer::CollectDraws(DrawCollector& collector) {
    BuildWorldMesh(m_mesh);
    if (m_mesh.indices.empty()) return;
    const float alpha = collector.alpha();
    if (alpha < 1)
        for (Color& c : m_mesh.colors) c.a *= alpha;
    collector.AddMesh(material.empty() ? DrawSource::Color : DrawSource::Texture, material, m_mesh.positions,
                      m_mesh.uvs, m_mesh.colors, m_mesh.indices, sortingOrder, SortingLayerId(sortingLayerName));
}

}  // namespace meadow
