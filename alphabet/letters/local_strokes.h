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

// Draws `localMesh` in the widget's colour and final alpha at its depth. `world` is scratch space
// the caller keeps, so a frame allocates nothing.
void DrawLocalMesh(DrawCollector& collector, const Widget& widget, Color color, const MeshData& localMesh,
                   std::vector<Vec3>& world, std::vector<Color>& colors);

}  // namespace meadow
