#include "alphabet/letters/local_strokes.h"

#include "platform/core/game_object.h"
#include "platform/render/draw_collector.h"
#include "platform/render/line_mesh.h"
#include "platform/ui/widget.h"

namespace meadow {

void AppendStroke(const std::vector<Vec3>& points, float width, MeshData& mesh) {
    MeshData piece;
    BuildLineMesh(points, {width, width, Color::White(), Color::White()}, piece);
    const int base = static_cast<int>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), piece.positions.begin(), piece.positions.end());
    mesh.uvs.insert(mesh.uvs.end(), piece.uvs.begin(), piece.uvs.end());
    mesh.colors.insert(mesh.colors.end(), piece.colors.begin(), piece.colors.end());
    for (int index : piece.indices) mesh.indices.push_back(base + index);
}

void DrawLocalMesh(DrawCollector& collector, const Widget& widget, Color color, const MeshData& localMesh,
                   std::vector<Vec3>& world, std::vector<Color>& colors) {
    if (localMesh.indices.empty() || color.a <= 0) return;
    const Mat4 toWorld = widget.transform().LocalToWorld();
    world.resize(localMesh.positions.size());
    for (std::size_t i = 0; i < world.size(); ++i) world[i] = toWorld.TransformPoint(localMesh.positions[i]);
    colors.assign(localMesh.positions.size(), color);
    collector.AddMesh(DrawSource::Color, {}, world, localMesh.uvs, colors, localMesh.indices, widget.depth);
}

}  // namespace meadow
