// Finished lines kept in a layer's picture: drawn once, in the order kept, their own renderers
// off; the picture begins again when a kept line changes or goes or the camera's view changes,
// and every camera is given the part of the picture it sees.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/render/draw_collector.h"
#include "platform/render/line_layer.h"
#include "platform/render/line_renderer.h"

namespace meadow {
namespace {

constexpr const char* kLayerTarget = "Strokes";

// 1280 x 720 pixels; the camera sees 2 world units from bottom to top: 360 pixels per unit.
class LineLayerTest : public ::testing::Test {
protected:
    LineLayerTest() {
        world.SetScreenSize({1280, 720});
        camera = world.CreateObject("camera").AddComponent<Camera>();
        camera->transform().SetLocalPosition({0, 0, -10});
        GameObject& lines = world.CreateObject("Lines");
        layer = lines.AddComponent<LineLayer>();
        layer->target = kLayerTarget;
        layer->camera = camera;
        parent = &lines;
    }

    LineRenderer& AddLine(std::vector<Vec3> points, Color color = {1, 0, 0, 1}) {
        auto* line = parent->AddChild("Line").AddComponent<LineRenderer>();
        line->startColor = line->endColor = color;
        line->startWidth = line->endWidth = 0.05f;
        line->SetPositions(std::move(points));
        return *line;
    }

    static const DrawList* ListFor(const std::vector<DrawList>& lists, const std::string& target) {
        for (const DrawList& list : lists)
            if (list.target == target) return &list;
        return nullptr;
    }

    World world;
    Camera* camera = nullptr;
    LineLayer* layer = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(LineLayerTest, KeptLinesAreDrawnOnceIntoThePictureWhichTheScreenCopiesWhole) {
    LineRenderer& first = AddLine({{-1, 0, 0}, {1, 0.2f, 0}}, {1, 0, 0, 1});
    LineRenderer& second = AddLine({{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}, {0, 0, 1, 1});
    layer->Keep(first);
    layer->Keep(second);
    EXPECT_FALSE(first.enabled());
    EXPECT_FALSE(second.enabled());

    const std::vector<DrawList> lists = BuildFrame(world);
    ASSERT_EQ(lists.size(), 2u);
    // The picture's list comes first, so the screen can copy it.
    EXPECT_EQ(lists[0].target, kLayerTarget);
    ASSERT_TRUE(lists[0].layer);
    const std::vector<DrawCommand>& draws = DrawsOf(lists[0]);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws.front().vertices.front().color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(draws.back().vertices.front().color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(lists[0].targetSize, (Vec2{1280, 720}));

    // The screen draws the picture once, over its whole view, and no line of its own.
    const DrawList& screen = lists[1];
    ASSERT_EQ(screen.commands.size(), 1u);
    const DrawCommand& copy = screen.commands[0];
    EXPECT_EQ(copy.source, DrawSource::RenderTarget);
    EXPECT_EQ(copy.name, kLayerTarget);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawVertex& v : copy.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    EXPECT_NEAR(x0, 0, 0.01f);
    EXPECT_NEAR(y0, 0, 0.01f);
    EXPECT_NEAR(x1, 1280, 0.01f);
    EXPECT_NEAR(y1, 720, 0.01f);

    // A second frame draws nothing new into it, and a second build in the same frame (a screen
    // capture) is given the picture's list too.
    world.Step(1.0f / 60);
    const std::vector<DrawList> again = BuildFrame(world);
    ASSERT_NE(ListFor(again, kLayerTarget), nullptr);
    EXPECT_EQ(ListFor(again, kLayerTarget)->layer, lists[0].layer);
    EXPECT_EQ(DrawsOf(*ListFor(BuildFrame(world), kLayerTarget)).size(), 2u);
}

TEST_F(LineLayerTest, ALineKeptLaterIsAddedToThePictureAsItIs) {
    layer->Keep(AddLine({{-1, 0, 0}, {1, 0, 0}}));
    const auto before = layer->draws();
    const std::uint64_t generation = before->generation;
    const std::size_t count = before->commands.size();
    const std::vector<DrawCommand> held = before->commands;

    LineRenderer& next = AddLine({{0, -1, 0}, {0, 1, 0}}, {0, 1, 0, 1});
    layer->Keep(next);
    const auto after = layer->draws();
    EXPECT_EQ(after->generation, generation);
    ASSERT_EQ(after->commands.size(), count + 1);
    // What it held stays as it was.
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(after->commands[i].vertices.size(), held[i].vertices.size());
    EXPECT_EQ(after->commands.back().vertices.front().color, (Color{0, 1, 0, 1}));
}

struct BeginAgainCase {
    const char* label;
    void (*change)(LineRenderer& first, Camera& camera, World& world);
    std::size_t linesLeft;
};

TEST_F(LineLayerTest, ThePictureBeginsAgainWhenAKeptLineChangesOrGoesOrTheViewMoves) {
    const BeginAgainCase cases[] = {
        {"a kept line is destroyed (undo)", [](LineRenderer& first, Camera&, World& w) {
             w.Destroy(&first.gameObject());
             w.Step(1.0f / 60);
         }, 1},
        {"a kept line takes another colour", [](LineRenderer& first, Camera&, World&) {
             first.startColor = first.endColor = Color{1, 1, 0, 1};
         }, 2},
        {"a kept line gets another point", [](LineRenderer& first, Camera&, World&) {
             first.SetPositionCount(3);
             first.SetPosition(2, {1, 1, 0});
         }, 2},
        {"the camera moves", [](LineRenderer&, Camera& eye, World&) {
             eye.transform().SetLocalPosition({0.25f, 0, -10});
         }, 2},
        {"the screen takes another size", [](LineRenderer&, Camera&, World& w) { w.SetScreenSize({1024, 768}); }, 2},
    };
    for (const BeginAgainCase& c : cases) {
        SCOPED_TRACE(c.label);
        for (auto& child : parent->children()) world.Destroy(child.get());
        camera->transform().SetLocalPosition({0, 0, -10});
        world.SetScreenSize({1280, 720});
        world.Step(1.0f / 60);
        LineRenderer& first = AddLine({{-1, 0, 0}, {1, 0, 0}}, {1, 0, 0, 1});
        LineRenderer& second = AddLine({{0, -1, 0}, {0, 1, 0}}, {0, 0, 1, 1});
        layer->Keep(first);
        layer->Keep(second);
        const std::uint64_t generation = layer->draws()->generation;

        c.change(first, *camera, world);
        const auto now = layer->draws();
        EXPECT_NE(now->generation, generation);
        EXPECT_EQ(layer->kept().size(), c.linesLeft);
        EXPECT_EQ(now->commands.size(), c.linesLeft);
        // Drawn in the order kept, the changed line as it is now.
        EXPECT_EQ(now->commands.back().vertices.front().color, (Color{0, 0, 1, 1}));
        if (c.linesLeft == 2) {
            EXPECT_EQ(now->commands.front().vertices.front().color, first.startColor);
        }
    }
}

TEST_F(LineLayerTest, ACloseUpCameraIsGivenThePartOfThePictureItSees) {
    layer->Keep(AddLine({{-1, 0, 0}, {1, 0, 0}}));
    // A 200 x 200 pixel target seeing 0.5 world units around (0.5, 0.25).
    auto* closeUp = world.CreateObject("close-up").AddComponent<Camera>();
    closeUp->transform().SetLocalPosition({0.5f, 0.25f, -10});
    closeUp->orthographicSize = 0.25f;
    closeUp->targetTexture = "closeUp";
    closeUp->targetSize = {200, 200};
    const std::vector<DrawList> lists = BuildFrame(world);
    const DrawList* seen = ListFor(lists, "closeUp");
    ASSERT_NE(seen, nullptr);
    ASSERT_EQ(seen->commands.size(), 1u);
    const DrawCommand& part = seen->commands[0];
    EXPECT_EQ(part.name, kLayerTarget);
    // It fills the close-up, showing the picture's pixels from (1280/2 + 0.25 x 360) across and
    // (720/2 - 0.5 x 360) down, 180 pixels square.
    for (const DrawVertex& v : part.vertices) {
        EXPECT_NEAR(v.position.x, v.uv.x < 0.6f ? 0 : 200, 0.01f);
        EXPECT_NEAR(v.position.y, v.uv.y < 0.3f ? 0 : 200, 0.01f);
    }
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const DrawVertex& v : part.vertices) {
        u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
        v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
    }
    EXPECT_NEAR(u0 * 1280, 640 + 90, 0.05f);
    EXPECT_NEAR(u1 * 1280, 640 + 270, 0.05f);
    EXPECT_NEAR(v0 * 720, 360 - 180, 0.05f);
    EXPECT_NEAR(v1 * 720, 360, 0.05f);
    // The picture's own list is in the frame once, before the close-up's.
    int pictures = 0;
    for (const DrawList& list : lists) pictures += list.target == kLayerTarget ? 1 : 0;
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(lists.front().target, kLayerTarget);
}

TEST_F(LineLayerTest, WithAnAreaThePictureCoversOnlyItsWholePixelsAndTheLinesLandWhereTheyWould) {
    LineRenderer& line = AddLine({{-0.5f, 0, 0}, {0.5f, 0.1f, 0}});
    // Without an area, where the camera puts the line's first vertex.
    const Vec2 onScreen = BuildFrame(world).back().commands.front().vertices.front().position;
    // World (-1, -0.5) .. (1.001, 0.5): pixels 280 .. 1000.36 across, 180 .. 540 down.
    layer->area = Rect{-1, -0.5f, 2.001f, 1};
    layer->Keep(line);
    const std::vector<DrawList> lists = BuildFrame(world);
    const DrawList* picture = ListFor(lists, kLayerTarget);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->targetSize, (Vec2{721, 360}));
    const Vec2 inPicture = DrawsOf(*picture).front().vertices.front().position;
    EXPECT_EQ(inPicture.x + 280, onScreen.x);
    EXPECT_EQ(inPicture.y + 180, onScreen.y);
    const DrawCommand& copy = lists.back().commands.front();
    ASSERT_EQ(copy.source, DrawSource::RenderTarget);
    EXPECT_NEAR(copy.vertices[1].position.x, 280, 0.01f);
    EXPECT_NEAR(copy.vertices[1].position.y, 180, 0.01f);
    EXPECT_NEAR(copy.vertices[3].position.x, 1001, 0.01f);
    EXPECT_NEAR(copy.vertices[3].position.y, 540, 0.01f);

    // Another area is another picture.
    const std::uint64_t generation = layer->draws()->generation;
    layer->area = Rect{-1, -0.5f, 1, 1};
    EXPECT_NE(layer->draws()->generation, generation);
}

TEST_F(LineLayerTest, AnEmptyLayerDrawsNothing) {
    const std::vector<DrawList> lists = BuildFrame(world);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].commands.empty());
}

}  // namespace
}  // namespace meadow
