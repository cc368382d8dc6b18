#pragma once
// A polyline drawn as a stroke with round joins and caps (see line_mesh.h). Widths are world
// units whatever the transform's scale; with useWorldSpace false the points are in the object's
// local space and follow its transform. "foreground" as the sorting layer draws above the UI.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/drawable.h"
#include "platform/render/line_mesh.h"

namespace meadow {

class LineRenderer : public Component, public Drawable {
public:
    std::string material;  // a texture resource path; empty draws plain colour
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Keeps the first points; new ones start at the origin.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is ignored (and logged once).
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions);
    const std::vector<Vec3>& positions() const { return m_positions; }

    // The stroke's triangles in world space, as it draws.
    void BuildWorldMesh(MeshData& out) const;
    // Those triangles, made again only when the points, the style or the transform changed.
    const MeshData& mesh();
    // Changes whenever the mesh is made again.
    std::uint64_t meshVersion() {
        mesh();
        return m_meshVersion;
    }

    void CollectDraws(DrawCollector& collector) override;
    int drawDepth() const override { return sortingOrder; }

private:
    // What the mesh was built from: it is built again only when one of these changed, so a
    // board of still strokes costs no meshing from frame to frame or camera to camera.
    struct MeshSource {
        std::uint64_t positions = 0;
        LineStyle style;
        bool worldSpace = true;
        Mat4 toWorld;
        bool operator==(const MeshSource& other) const;
    };

    std::vector<Vec3> m_positions;
    std::uint64_t m_positionsVersion = 1;
    MeshData m_mesh;
    std::uint64_t m_meshVersion = 0;
    std::optional<MeshSource> m_meshSource;
    std::vector<Color> m_fadedColors;  // the mesh's colours under a group alpha
};

}  // namespace meadow
