#pragma once
// Triangles with a uv and a colour per vertex, as DrawCollector::AddMesh takes them.

#include <vector>

#include "platform/core/math.h"

namespace meadow {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;  // three per triangle

    void Clear() {
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
    }
    int AddVertex(Vec3 position, Vec2 uv, Color color) {
        positions.push_back(position);
        uvs.push_back(uv);
        colors.push_back(color);
        return static_cast<int>(positions.size()) - 1;
    }
};

}  // namespace meadow
