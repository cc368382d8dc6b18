#pragma once
// Thick round-capped strokes laid out in a widget's own units and drawn through its transform:
// how the letter shapes, their dotted guides and the writing lines are drawn.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh_data.h"

namespace meadow {

class DrawCollector;
class Widget;

// Adds the stroke through `points` (a single point makes a dot) to `mesh`, keeping what it holds:
// bands with shared vertices along smooth stretches and round discs at the ends and corners, so the
// software renderer shows no seams inside it.
void AppendStroke(const std::vector<Vec3>& points, float width, MeshData& mesh);
// Adds an upright rectangle.
void AppendRectangle(Rect rect, MeshData& mesh);

// A mesh in a widget's own units, and its last world copy: an unmoved widget costs no transform.
struct LocalMesh {
    MeshData local;
    std::vector<Vec3> world;
    std::vector<Color> colors;
    Mat4 toWorld;
    bool fresh = false;  // world and colors follow local and toWorld

    void Changed() { fresh = false; }
};

// Draws the mesh in `color` at the widget's depth.
void DrawLocalMesh(DrawCollector& collector, const Widget& widget, Color color, LocalMesh& mesh);

}  // namespace meadow
