#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/render/draw_collector.h"
#include "platform/render/line_renderer.h"

namespace meadow {
namespace {

// 1280 x 720 pixels; the camera sees 2 world units from bottom to top: 360 pixels per unit.
class LineRendererTest : public ::testing::Test {
protected:
    LineRendererTest() {
        world.SetScreenSize({1280, 720});
        world.CreateObject("camera").AddComponent<Camera>()->transform().SetLocalPosition({0, 0, -10});
    }

    std::vector<DrawCommand> Draws() {
        auto lists = BuildFrame(world);
        return lists.empty() ? std::vector<DrawCommand>{} : lists.front().commands;
    }

    // The vertical extent, in pixels, of the vertices at pixel column x.
    static float SpanAt(const DrawCommand& cmd, float x) {
        float lo = 1e9f, hi = -1e9f;
        for (const DrawVertex& v : cmd.vertices)
            if (std::fabs(v.position.x - x) < 0.01f) {
                lo = std::min(lo, v.position.y);
                hi = std::max(hi, v.position.y);
            }
        return hi - lo;
    }

    World world;
};

struct SpaceCase {
    const char* label;
    bool useWorldSpace;
    Vec3 parentPosition;
    Vec3 parentScale;
    std::vector<Vec3> points;  // all end up at world (-1, 0) .. (1, 0)
};

TEST_F(LineRendererTest, WidthsAreWorldUnitsAtStartAndEndWhateverTheScale) {
    const SpaceCase cases[] = {
        {"world points", true, {}, {1, 1, 1}, {{-1, 0, 0}, {1, 0, 0}}},
        {"world points ignore the transform", true, {0.3f, 0.2f, 0}, {3, 3, 1}, {{-1, 0, 0}, {1, 0, 0}}},
        {"local points follow a moved and scaled parent", false, {0.5f, 0, 0}, {2, 2, 1}, {{-0.75f, 0, 0}, {0.25f, 0, 0}}},
        {"local points in UI units", false, {}, {1.0f / 360, 1.0f / 360, 1}, {{-360, 0, 0}, {360, 0, 0}}},
    };
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& parent = world.CreateObject("parent");
        parent.transform().SetLocalPosition(c.parentPosition);
        parent.transform().SetLocalScale(c.parentScale);
        auto* line = parent.AddChild("stroke").AddComponent<LineRenderer>();
        line->useWorldSpace = c.useWorldSpace;
        line->startWidth = 0.1f;
        line->endWidth = 0.3f;
        line->SetPositions(c.points);

        const auto draws = Draws();
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_NEAR(SpanAt(draws[0], 640 - 360), 36, 0.01f);
        EXPECT_NEAR(SpanAt(draws[0], 640 + 360), 108, 0.01f);
        // The round caps reach half a width beyond the ends.
        float left = 1e9f, right = -1e9f;
        for (const DrawVertex& v : draws[0].vertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
        EXPECT_NEAR(left, 280 - 18, 0.01f);
        EXPECT_NEAR(right, 1000 + 54, 0.01f);
        world.Destroy(&parent);
        world.Step(1.0 / 60);
    }
}

TEST_F(LineRendererTest, ForegroundLinesDrawAboveTheDefaultLayerWithTheirOrderAsDepth) {
    auto* front = world.CreateObject("front").AddComponent<LineRenderer>();
    front->sortingLayerName = "foreground";
    front->sortingOrder = 1;
    front->material = "Textures/crayon";
    front->SetPositions({{0, 0, 0}, {0.5f, 0, 0}});
    auto* back = world.CreateObject("back").AddComponent<LineRenderer>();
    back->sortingOrder = 100;
    back->SetPositions({{0, 0, 0}, {0.5f, 0, 0}});

    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].source, DrawSource::Color);
    EXPECT_EQ(draws[0].key.depth, 100);
    EXPECT_EQ(draws[1].source, DrawSource::Texture);
    EXPECT_EQ(draws[1].name, "Textures/crayon");
    EXPECT_EQ(draws[1].key.sortingLayer, SortingLayerId("foreground"));
    EXPECT_EQ(draws[1].key.depth, 1);
}

TEST_F(LineRendererTest, AStrokeGrowsPointByPointAndDrawsNothingBeforeItsFirstPoint) {
    auto* line = world.CreateObject("stroke").AddComponent<LineRenderer>();
    line->startColor = line->endColor = {1, 1, 0, 1};
    EXPECT_TRUE(Draws().empty());
    const Vec3 points[] = {{0, 0, 0}, {0.2f, 0, 0}, {0.2f, 0.2f, 0}};
    for (int i = 0; i < 3; ++i) {
        line->SetPositionCount(i + 1);
        line->SetPosition(i, points[i]);
        const auto draws = Draws();
        ASSERT_EQ(draws.size(), 1u);
        for (const DrawVertex& v : draws[0].vertices) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            EXPECT_EQ(v.color, (Color{1, 1, 0, 1}));
        }
    }
    EXPECT_EQ(line->GetPosition(2), points[2]);
    line->SetPositionCount(2);
    EXPECT_EQ(line->positions(), (std::vector<Vec3>{points[0], points[1]}));
}

TEST_F(LineRendererTest, IndicesOutsideTheLineAreIgnoredAndLoggedOnce) {
    log::Capture capture;
    auto* line = world.CreateObject("stroke").AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(2, {5, 5, 5});
    line->SetPosition(-1, {5, 5, 5});
    EXPECT_EQ(line->positions(), (std::vector<Vec3>{{}, {}}));
    EXPECT_EQ(line->GetPosition(7), Vec3{});
    EXPECT_EQ(capture.Count("SetPosition index"), 1);
    EXPECT_EQ(capture.Count("GetPosition index"), 1);
}

}  // namespace
}  // namespace meadow
