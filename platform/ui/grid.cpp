/*
 * Places children on fixed cells in two passes: the first fills lines from the origin rightwards
 * and downwards, the second shifts the whole block so that its pivot point lands on the origin.
 * Each child's z is kept.
 */
#include "platform/ui/grid.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace meadow {

void Grid::Arrange(const std::vector<Transform*>& children) {
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* child : children) {
        const float z = child->localPosition().z;
        const bool across = arrangement == Arrangement::Horizontal;
        // x counts along a line and y counts lines, so Vertical swaps them: with 3 to a line, the
        // fourth child goes to column 0, row 1 across, but column 1, row 0 down.
        const float cx = static_cast<float>(across ? x : y), cy = static_cast<float>(across ? y : x);
        child->SetLocalPosition({cellWidth * cx, -cellHeight * cy, z});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (pivot == Pivot::TopLeft) return;
    const Vec2 po = PivotOffset(pivot);
    const bool across = arrangement == Arrangement::Horizontal;
    // The span runs between the first and last cell positions, not over whole cells: three columns
    // of 200 span 400.
    const float spanX = static_cast<float>(across ? maxX : maxY) * cellWidth;
    const float spanY = static_cast<float>(across ? maxY : maxX) * cellHeight;
    const float fx = spanX * po.x;
    const float fy = -spanY * (1 - po.y);
    for (Transform* child : children) {
        const Vec3 p = child->localPosition();
        child->SetLocalPosition({p.x - fx, p.y - fy, p.z});
    }
}

}  // namespace meadow
