// A layer that keeps its picture (LayerDraws) gives the very pixels drawing its strokes straight
// onto the screen gives, frame after frame, while strokes are added to it, when it begins again
// without its last stroke (an undo), and when its target takes another size; and a renderer that
// never drew it before (a screen capture) draws all of it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/io/resources.h"
#include "platform/render/line_mesh.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::Quad;
using testing_support::TestAssetFolder;

constexpr int kKeptWidth = 320, kKeptHeight = 240;
constexpr const char* kKeptTarget = "kept";

// Stroke k of a board: slanting, of its own colour and width, drawn as a line mesh is.
DrawCommand KeptLayerStroke(int k) {
    const float y = 20 + static_cast<float>((k * 37) % 200);
    const std::vector<Vec3> points{{10.0f + static_cast<float>(k % 7) * 9, y, 0},
                                   {160, y + static_cast<float>(k % 5) * 7 - 14, 0},
                                   {300.5f, y + 10, 0}};
    const Color colours[] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0.5f, 0, 1}};
    const Color colour = colours[k % 5];
    MeshData mesh;
    BuildLineMesh(points, {4.0f + static_cast<float>(k % 4) * 5, 4.0f + static_cast<float>(k % 4) * 5, colour, colour}, mesh);
    DrawCommand command;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        command.vertices.push_back({mesh.positions[i].xy(), mesh.uvs[i], mesh.colors[i]});
    command.indices = mesh.indices;
    return command;
}

DrawList KeptLayerScreen() {
    DrawList screen = testing_support::ScreenList(kKeptWidth, kKeptHeight, {0.2f, 0.35f, 0.3f, 1});
    screen.commands.push_back(Quad(DrawSource::Color, "", 40, 30, 200, 150, {0.9f, 0.9f, 0.8f, 0.7f}));
    return screen;
}

class KeptLayerTest : public ::testing::Test {
protected:
    KeptLayerTest() {
        resources = std::make_unique<Resources>(folder.root());
        direct = std::make_unique<SoftwareCanvas>(kKeptWidth, kKeptHeight, AssetsOf(*resources), fonts);
        kept = std::make_unique<SoftwareCanvas>(kKeptWidth, kKeptHeight, AssetsOf(*resources), fonts);
    }

    // The strokes of `layer` straight onto the screen.
    std::vector<DrawList> Direct(const LayerDraws& layer) const {
        DrawList screen = KeptLayerScreen();
        for (const DrawCommand& c : layer.commands) screen.commands.push_back(c);
        return {screen};
    }

    // The layer's picture, `size` pixels (the screen's or more), copied onto the screen at its size.
    std::vector<DrawList> Kept(const std::shared_ptr<LayerDraws>& layer, Vec2 size) const {
        DrawList picture;
        picture.target = kKeptTarget;
        picture.targetSize = size;
        picture.clear = true;
        picture.clearColor = {0, 0, 0, 0};
        picture.layer = layer;
        DrawList screen = KeptLayerScreen();
        screen.commands.push_back(Quad(DrawSource::RenderTarget, kKeptTarget, 0, 0, size.x, size.y));
        return {picture, screen};
    }

    static int KeptDifferences(const SoftwareCanvas& a, const SoftwareCanvas& b) {
        int differ = 0;
        for (int y = 0; y < kKeptHeight; ++y)
            for (int x = 0; x < kKeptWidth; ++x)
                if (!(a.Pixel(x, y) == b.Pixel(x, y))) ++differ;
        return differ;
    }

    TestAssetFolder folder;
    TtfFonts fonts{FindAndika({})};
    std::unique_ptr<Resources> resources;
    std::unique_ptr<SoftwareCanvas> direct;
    std::unique_ptr<SoftwareCanvas> kept;
};

TEST_F(KeptLayerTest, ThePictureKeptGivesThePixelsOfTheStrokesDrawnStraight) {
    auto layer = std::make_shared<LayerDraws>();
    layer->generation = 1;
    Vec2 size{kKeptWidth, kKeptHeight};
    for (int f = 0; f < 30; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        if (f == 20) {
            // Undo: the layer begins again without its last stroke.
            auto undone = std::make_shared<LayerDraws>();
            undone->generation = 2;
            undone->commands.assign(layer->commands.begin(), layer->commands.end() - 1);
            layer = undone;
        } else if (f == 25) {
            // A bigger target: made again, so it holds nothing yet.
            size = {kKeptWidth + 16, kKeptHeight + 8};
        } else {
            // One stroke more a frame, on the same beginning, two in some frames.
            layer->commands.push_back(KeptLayerStroke(f));
            if (f % 6 == 0) layer->commands.push_back(KeptLayerStroke(100 + f));
        }
        direct->Draw(Direct(*layer));
        kept->DrawChanges(Kept(layer, size));
        ASSERT_EQ(KeptDifferences(*direct, *kept), 0);
        // Drawn whole as a screen capture draws it, by a renderer that never drew it before.
        SoftwareCanvas fresh(kKeptWidth, kKeptHeight, AssetsOf(*resources), fonts);
        fresh.Draw(Kept(layer, size));
        ASSERT_EQ(KeptDifferences(*direct, fresh), 0);
    }
}

TEST_F(KeptLayerTest, AStrokeAddedRedrawsOnlyAroundItAndABeginningAgainAllOfThePicture) {
    auto layer = std::make_shared<LayerDraws>();
    layer->generation = 7;
    for (int k = 0; k < 5; ++k) layer->commands.push_back(KeptLayerStroke(k));
    const Vec2 size{kKeptWidth, kKeptHeight};
    kept->DrawChanges(Kept(layer, size));
    EXPECT_TRUE(kept->DrawChanges(Kept(layer, size)).nothing());

    // A short stroke in the top left corner.
    DrawCommand dab = KeptLayerStroke(0);
    for (DrawVertex& v : dab.vertices) v.position = {10 + v.position.x / 20, 10 + (v.position.y - 20) / 20};
    layer->commands.push_back(dab);
    const DrawnArea& drawn = kept->DrawChanges(Kept(layer, size));
    ASSERT_FALSE(drawn.whole);
    int pixels = 0;
    for (const SDL_Rect& r : drawn.rects) {
        pixels += r.w * r.h;
        EXPECT_LT(r.x, 40);
        EXPECT_LT(r.y, 40);
    }
    EXPECT_LE(pixels, 64 * 64);
    direct->Draw(Direct(*layer));
    EXPECT_EQ(KeptDifferences(*direct, *kept), 0);

    // Begun again: the whole picture is new.
    auto again = std::make_shared<LayerDraws>();
    again->generation = 8;
    again->commands.assign(layer->commands.begin(), layer->commands.begin() + 2);
    const DrawnArea& all = kept->DrawChanges(Kept(again, size));
    EXPECT_TRUE(all.whole || !all.rects.empty());
    direct->Draw(Direct(*again));
    EXPECT_EQ(KeptDifferences(*direct, *kept), 0);
}

}  // namespace
}  // namespace meadow
