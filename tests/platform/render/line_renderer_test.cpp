/*
 * Runs LineRenderer components through a whole frame and checks the draw commands that come out.
 * The fixture holds one World with a screen size and a camera; a test adds lines, changes them and
 * calls Draws(), which builds a frame from the world as it stands at that moment. Positions come
 * back in pixels with y growing downwards, so expected values are world units times 360, counted
 * from the screen centre at (640, 360).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/render/draw_collector.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/panel.h"

namespace meadow {
namespace {

// 1280 x 720 pixels; the camera sees 2 world units from bottom to top: 360 pixels per unit.
class LineRendererTest : public ::testing::Test {
protected:
    LineRendererTest() {
        world.SetScreenSize({1280, 720});
        world.CreateObject("camera").AddComponent<Camera>()->transform().SetLocalPosition({0, 0, -10});
    }

    // Takes the first list, which is enough with one camera, and gives an empty vector when the
    // frame has no list, so a test can simply ask for no draws.
    std::vector<DrawCommand> Draws() {
        auto lists = BuildFrame(world);
        return lists.empty() ? std::vector<DrawCommand>{} : lists.front().commands;
    }

    // The vertical extent, in pixels, of the vertices at pixel column x.
    static float SpanAt(const DrawCommand& cmd, float x) {
        // The bounds start inside out, so a column without vertices gives a huge negative span and
        // fails the comparison instead of passing as 0.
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
    // The local points are chosen to land on the same world points: with the parent at 0.5 and
    // scaled by 2, -0.75 becomes 0.5 - 1.5 = -1 and 0.25 becomes 1. The pixel results are
    // therefore the same in each case, and a width that took on the parent's scale would show.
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
        // 0.1 * 360 = 36 pixels at the start and 0.3 * 360 = 108 at the end; the cap checks below
        // add half of each, 18 and 54.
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
        // The next case expects exactly one draw, so this line has to be out of the world by then.
        world.Destroy(&parent);
        world.Step(1.0 / 60);
    }
}

TEST_F(LineRendererTest, ForegroundLinesDrawAboveTheDefaultLayerWithTheirOrderAsDepth) {
    // The foreground line is made first and has the lower order, so it comes out last only if the
    // layer outranks both.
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
        // The count grows first because SetPosition ignores an index outside the line. At i = 0
        // the line is a single point and still gives one draw, a dot.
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
    // Index 2 is the first one past a line of two points. Both bad writes leave the points at zero
    // and together log one message; GetPosition logs its own and returns a zero vector.
    line->SetPosition(2, {5, 5, 5});
    line->SetPosition(-1, {5, 5, 5});
    EXPECT_EQ(line->positions(), (std::vector<Vec3>{{}, {}}));
    EXPECT_EQ(line->GetPosition(7), Vec3{});
    EXPECT_EQ(capture.Count("SetPosition index"), 1);
    EXPECT_EQ(capture.Count("GetPosition index"), 1);
}

// The mesh is kept from frame to frame; every change to what it is made of shows in the next draw,
// and a group's fading never stays in it.
TEST_F(LineRendererTest, EachChangeShowsInTheNextDrawAndFadingDoesNotStay) {
    GameObject& parent = world.CreateObject("parent");
    auto* group = parent.AddComponent<Panel>();
    GameObject& o = parent.AddChild("line");
    auto* line = o.AddComponent<LineRenderer>();
    // Local space is needed here, since a line with world points ignores the transform that is
    // moved further down.
    line->useWorldSpace = false;
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line->startWidth = line->endWidth = 0.1f;
    struct Box {
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    };
    DrawCommand last;
    // Each call builds a new frame, keeps its first command in last for the colour checks, and
    // measures it. Top is the smallest y because screen y grows downwards.
    auto box = [&] {
        const auto draws = Draws();
        last = draws.empty() ? DrawCommand{} : draws.front();
        Box b;
        for (const DrawVertex& v : last.vertices) {
            b.left = std::min(b.left, v.position.x);
            b.right = std::max(b.right, v.position.x);
            b.top = std::min(b.top, v.position.y);
            b.bottom = std::max(b.bottom, v.position.y);
        }
        return b;
    };
    // 360 pixels a unit: from x 280 to 1000, 36 high around y 360, with round ends.
    EXPECT_NEAR(box().bottom - box().top, 36, 0.1f);
    EXPECT_NEAR(box().right, 1000 + 18, 0.1f) << "the same again";
    line->startWidth = line->endWidth = 0.2f;
    EXPECT_NEAR(box().bottom - box().top, 72, 0.1f) << "width";
    line->SetPosition(1, {0.5f, 0, 0});
    EXPECT_NEAR(box().right, 640 + 180 + 36, 0.1f) << "a point";
    line->SetPositionCount(3);
    line->SetPosition(2, {0.5f, 0.5f, 0});
    EXPECT_NEAR(box().top, 360 - 180 - 36, 0.1f) << "a third point";
    // Moving down by 0.25 units adds 0.25 * 360 = 90 pixels, which takes the top from 144 to 234.
    o.transform().SetLocalPosition({0, -0.25f, 0});
    EXPECT_NEAR(box().top, 360 - 180 - 36 + 90, 0.1f) << "the transform";
    line->startColor = line->endColor = {1, 0, 0, 1};
    box();
    EXPECT_EQ(last.vertices.front().color, (Color{1, 0, 0, 1})) << "colour";

    group->SetAlpha(0.5f);
    box();
    EXPECT_FLOAT_EQ(last.vertices.front().color.a, 0.5f);
    // If the fade were multiplied into the kept mesh, this second draw would give 0.25, and going
    // back to alpha 1 below would not bring full opacity back.
    box();
    EXPECT_FLOAT_EQ(last.vertices.front().color.a, 0.5f) << "not faded twice";
    group->SetAlpha(1);
    box();
    EXPECT_FLOAT_EQ(last.vertices.front().color.a, 1);
}

// What the camera cannot see is not handed to the renderer; what reaches into its view is, whole.
TEST_F(LineRendererTest, ALineOutOfViewIsNotDrawnAndOneReachingIntoItIs) {
    auto* away = world.CreateObject("away").AddComponent<LineRenderer>();
    away->SetPositions({{3, 0, 0}, {4, 0, 0}});  // the camera sees x from -1.78 to 1.78
    EXPECT_TRUE(Draws().empty());
    away->SetPositions({{1.7f, 0, 0}, {4, 0, 0}});
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    float right = 0;
    for (const DrawVertex& v : draws[0].vertices) right = std::max(right, v.position.x);
    // The far cap ends at 640 + 4.05 * 360 = 2098, well past the 1280 pixel screen, so the mesh is
    // not cut at the edge. The 0.05 is half of the default width.
    EXPECT_NEAR(right, 640 + (4 + 0.05f) * 360, 0.5f);
}

}  // namespace
}  // namespace meadow
