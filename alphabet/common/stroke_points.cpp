/*
 * Grows a stroke's point list and its optional line together.
 */
#include "alphabet/common/stroke_points.h"

#include <algorithm>

#include "platform/render/line_renderer.h"

namespace meadow {

bool AppendStrokePoint(std::vector<Vec3>& points, LineRenderer* line, Vec3 point) {
    // Searches the whole stroke, so returning exactly to an earlier point also adds nothing.
    if (std::find(points.begin(), points.end(), point) != points.end()) return false;
    points.push_back(point);
    if (line) {
        const int count = static_cast<int>(points.size());
        // The count grows first so that index count - 1 exists.
        line->SetPositionCount(count);
        line->SetPosition(count - 1, point);
    }
    return true;
}

}  // namespace meadow
