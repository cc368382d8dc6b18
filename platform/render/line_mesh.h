#pragma once
// Triangulates a polyline into a stroke with round joins and round caps, as a crayon leaves it.
// Each segment is a band of its own; every turn gets a pie wedge on its outer side (the inner
// sides of the two bands overlap), so no turn, however sharp, leaves a gap or a spike; points
// that repeat (in x and y) are dropped first, and points in line with their neighbours join
// their band. Width and colour run from start to end along the
// length. A single point makes a dot.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh_data.h"

namespace meadow {

struct LineStyle {
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;
};


// Segments per half turn of a cap; a join gets as many per half turn, at least one.
inline constexpr int kLineRoundSegments = 12;

// `points` in the space the mesh is wanted in; widths in the same units. Fills `out` (cleared
// first). uv: u is the fraction of the length, v is 0 on the left edge, 1 on the right and 0.5
// on the line itself.
void BuildLineMesh(const std::vector<Vec3>& points, const LineStyle& style, MeshData& out);

}  // namespace meadow
