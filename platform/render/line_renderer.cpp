/*
 * Keeps a polyline's points and hands its stroke to the draw collector, meshing again only when an
 * input has changed. The point setters raise a version number; mesh() compares it, the style and
 * the transform with what the cached triangles came from, and calls BuildWorldMesh on a
 * difference. CollectDraws goes through mesh() first, so edits to the public fields need no
 * notification.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/io/log.h"
#include "platform/render/draw_collector.h"

namespace meadow {
namespace {

bool InRange(int index, const std::vector<Vec3>& points, std::string_view what) {
    if (index >= 0 && static_cast<size_t>(index) < points.size()) return true;
    // The key holds the method's name but not the index, so later bad indices there share it. With
    // no points the message reads "outside 0..-1".
    log::WarningOnce(std::string("line-index:") + std::string(what),
                     "line renderer: " + std::string(what) + " index " + std::to_string(index) + " is outside 0.." +
                         std::to_string(static_cast<int>(points.size()) - 1));
    return false;
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    m_positions.resize(static_cast<size_t>(std::max(0, count)));
    ++m_positionsVersion;
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (!InRange(index, m_positions, "SetPosition")) return;
    m_positions[static_cast<size_t>(index)] = position;
    ++m_positionsVersion;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return InRange(index, m_positions, "GetPosition") ? m_positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
    m_positions = std::move(positions);
    ++m_positionsVersion;
}

bool LineRenderer::MeshSource::operator==(const MeshSource& other) const {
    // Points are compared by version, not by value: writing the same position again still counts
    // as a change.
    return positions == other.positions && worldSpace == other.worldSpace &&
           style.startWidth == other.style.startWidth && style.endWidth == other.style.endWidth &&
           style.startColor == other.style.startColor && style.endColor == other.style.endColor &&
           std::equal(std::begin(toWorld.m), std::end(toWorld.m), std::begin(other.toWorld.m));
}

void LineRenderer::BuildWorldMesh(MeshData& out) const {
    const LineStyle style{startWidth, endWidth, startColor, endColor};
    if (useWorldSpace) {
        BuildLineMesh(m_positions, style, out);
        return;
    }
    // Points are transformed before the stroke gets its width: under a scale of 2, points 1 apart
    // end up 2 apart while a width of 0.1 stays 0.1.
    const Mat4 toWorld = transform().LocalToWorld();
    std::vector<Vec3> world;
    world.reserve(m_positions.size());
    for (const Vec3& p : m_positions) world.push_back(toWorld.TransformPoint(p));
    BuildLineMesh(world, style, out);
}

const MeshData& LineRenderer::mesh() {
    // For world-space points a default matrix stands in, so moving the object causes no rebuild.
    const MeshSource source{m_positionsVersion, {startWidth, endWidth, startColor, endColor}, useWorldSpace,
                            useWorldSpace ? Mat4{} : transform().LocalToWorld()};
    if (!m_meshSource || !(*m_meshSource == source)) {
        BuildWorldMesh(m_mesh);
        m_meshSource = source;
        ++m_meshVersion;
    }
    return m_mesh;
}

void LineRenderer::CollectDraws(DrawCollector& collector) {
    mesh();
    if (m_mesh.indices.empty()) return;
    const float alpha = collector.alpha();
    const std::vector<Color>* colors = &m_mesh.colors;
    if (alpha < 1) {
        // The fade goes into a copy because m_mesh is kept between frames; scaled in place, alpha
        // 0.5 would become 0.25 on the next draw.
        m_fadedColors = m_mesh.colors;
        for (Color& c : m_fadedColors) c.a *= alpha;
        colors = &m_fadedColors;
    }
    collector.AddMesh(material.empty() ? DrawSource::Color : DrawSource::Texture, material, m_mesh.positions,
                      m_mesh.uvs, *colors, m_mesh.indices, sortingOrder, SortingLayerId(sortingLayerName));
}

}  // namespace meadow
