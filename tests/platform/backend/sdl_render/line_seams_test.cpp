// A straight stroke of many points draws as one piece in the software renderer: no pixel column
// of the background shows through where its segments meet (saved drawings and screenshots are
// drawn this way).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/io/resources.h"
#include "platform/render/line_mesh.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

constexpr float kCanvasHeight = 720;

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The mesh of a line through `points` (target pixels), as one draw command. The mesh is made with
// y up, as the world is, and turned into target pixels with y down, as the draw lists are.
DrawCommand StrokeCommand(std::vector<Vec3> points, float width, Color color) {
    for (Vec3& p : points) p.y = kCanvasHeight - p.y;
    MeshData mesh;
    BuildLineMesh(points, {width, width, color, color}, mesh);
    DrawCommand command;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        command.vertices.push_back({{mesh.positions[i].x, kCanvasHeight - mesh.positions[i].y}, mesh.uvs[i], mesh.colors[i]});
    command.indices = mesh.indices;
    return command;
}

struct StraightCase {
    const char* label;
    Vec2 from, step;
    float width;
};

TEST(LineSeams, AStraightStrokeOfManyPointsShowsNoBackgroundInside) {
    const StraightCase cases[] = {
        {"across, joints on pixel centres", {10.5f, 30}, {5, 0}, 8},
        {"across, joints on pixel edges", {10, 30}, {4, 0}, 8},
        {"across, joints on both, edges between pixels", {20, 60}, {12.5f, 0}, 28.8f},
        {"down, joints on pixel centres", {30, 10.5f}, {0, 5}, 8},
        {"down, joints on both, edges between pixels", {60, 20}, {0, 12.5f}, 28.8f},
        {"slanting", {10.5f, 10.5f}, {5, 3}, 8},
        {"far from the corner", {390, 100}, {12.5f, 0}, 28.8f},
    };
    testing_support::TestAssetFolder folder;
    Resources resources(folder.root());
    TtfFonts fonts(FindAndika({}));
    for (const StraightCase& c : cases) {
        SCOPED_TRACE(c.label);
        SoftwareCanvas canvas(1280, 720, AssetsOf(resources), fonts);
        DrawList list;
        list.targetSize = {1280, 720};
        list.clear = true;
        list.clearColor = {0, 0, 1, 1};
        std::vector<Vec3> points;
        for (int i = 0; i <= 10; ++i) points.push_back({c.from.x + c.step.x * i, c.from.y + c.step.y * i, 0});
        list.commands.push_back(StrokeCommand(points, c.width, {1, 0, 0, 1}));
        canvas.Draw({list});
        // Every pixel a pixel or more inside the stroke, round ends included, is the stroke's.
        const Vec2 end = c.from + c.step * 10;
        const float length = (end - c.from).Length();
        const Vec2 along = (end - c.from) * (1 / length);
        int background = 0, inside = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 640; ++x) {
                const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float t = std::clamp(Dot2(centre - c.from, along), 0.0f, length);
                if ((centre - (c.from + along * t)).Length() > c.width / 2 - 1) continue;
                ++inside;
                background += canvas.Pixel(x, y).b > 128;
            }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(background, 0);
    }
}

}  // namespace
}  // namespace meadow
