// Drawing only what changed must give the very picture drawing everything gives, frame after
// frame: two canvases play the same moving scene, one drawn whole each frame, one drawn by its
// changes, and every pixel of the two is compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/render/frame_damage.h"
#include "platform/io/resources.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::Quad;
using testing_support::TestAssetFolder;

constexpr int kChangesWidth = 320, kChangesHeight = 240;

DrawCommand ChangesTurnedQuad(DrawSource source, std::string name, Vec2 centre, Vec2 size, float degrees,
                              Color color) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    auto corner = [&](float dx, float dy) { return Vec2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c}; };
    DrawCommand cmd;
    cmd.source = source;
    cmd.name = std::move(name);
    const float w = size.x / 2, h = size.y / 2;
    cmd.vertices = {{corner(-w, h), {0, 1}, color}, {corner(-w, -h), {0, 0}, color},
                    {corner(w, -h), {1, 0}, color}, {corner(w, h), {1, 1}, color}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    return cmd;
}

// A stroke of `points` points as a strip of triangles, each point its own colour.
DrawCommand ChangesStroke(int points, Vec2 from) {
    DrawCommand cmd;
    for (int i = 0; i < points; ++i) {
        const Vec2 at{from.x + 6.5f * static_cast<float>(i), from.y + 20 * std::sin(0.4f * static_cast<float>(i))};
        const Color colour{0.2f + 0.01f * static_cast<float>(i), 0.3f, 0.9f, 0.85f};
        cmd.vertices.push_back({{at.x, at.y - 4}, {}, colour});
        cmd.vertices.push_back({{at.x, at.y + 4}, {}, colour});
        if (i > 0) {
            const int b = 2 * i;
            cmd.indices.insert(cmd.indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    return cmd;
}

// A rounded panel as a fan of triangles around its centre.
DrawCommand ChangesPanel(Vec2 centre, Vec2 half, Color colour) {
    DrawCommand cmd;
    cmd.vertices.push_back({centre, {}, colour});
    for (int i = 0; i <= 24; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / 24;
        cmd.vertices.push_back({{centre.x + half.x * std::cos(a), centre.y + half.y * std::sin(a)}, {}, colour});
        if (i > 0) cmd.indices.insert(cmd.indices.end(), {0, i, i + 1});
    }
    return cmd;
}

class RenderChangesTest : public ::testing::Test {
protected:
    RenderChangesTest() {
        folder.AddSprite("sky", 160, 120, [](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(x * 255 / 160), static_cast<std::uint8_t>(y * 2),
                        static_cast<std::uint8_t>(200 - x), 255};
        });
        folder.AddSprite("ball", 40, 40, [](int x, int y) {
            const float d = std::hypot(static_cast<float>(x) - 19.5f, static_cast<float>(y) - 19.5f) / 20;
            const float alpha = std::clamp((1 - d) * 4, 0.0f, 1.0f);
            return Rgba{static_cast<std::uint8_t>(250 - 5 * x), static_cast<std::uint8_t>(6 * y), 90,
                        static_cast<std::uint8_t>(alpha * 255)};
        });
        resources = std::make_unique<Resources>(folder.root());
        whole = std::make_unique<SoftwareCanvas>(kChangesWidth, kChangesHeight, AssetsOf(*resources), fonts);
        changes = std::make_unique<SoftwareCanvas>(kChangesWidth, kChangesHeight, AssetsOf(*resources), fonts);
    }

    // Frame `f` of a scene where a few things move, fade, turn, grow, come and go.
    std::vector<DrawList> Frame(int f) {
        const float t = static_cast<float>(f);
        DrawList screen = testing_support::ScreenList(kChangesWidth, kChangesHeight, {0.1f, 0.1f, 0.2f, 1});
        auto& c = screen.commands;
        c.push_back(Quad(DrawSource::Sprite, "sky", 0, 0, kChangesWidth, kChangesHeight));
        // Opaque, at its own size: copied without blending, but blended while it fades.
        c.push_back(Quad(DrawSource::Sprite, "sky", 170, 60, 160, 120, {1, 1, 1, f < 20 ? 1 : 0.6f}));
        c.push_back(ChangesPanel({90, 150}, {70, 50}, {1, 1, 1, 0.9f}));
        // Still, scaled down and up, and tinted.
        c.push_back(Quad(DrawSource::Sprite, "ball", 200, 20, 27, 31));
        c.push_back(Quad(DrawSource::Sprite, "ball", 230, 150, 70, 66, {1, 0.5f, 0.5f, 1}));
        // Moving in steps of a fraction of a pixel, and scaled as it goes.
        c.push_back(Quad(DrawSource::Sprite, "ball", 10 + 2.3f * t, 40 + 0.7f * t, 33 + 0.2f * t, 33));
        // Fading in and out.
        c.push_back(Quad(DrawSource::Sprite, "ball", 150, 100, 40, 40, {1, 1, 1, 0.5f + 0.5f * std::sin(0.3f * t)}));
        // Turning.
        c.push_back(ChangesTurnedQuad(DrawSource::Sprite, "ball", {260, 90}, {50, 30}, 9 * t, Color::White()));
        // A line growing a point a frame.
        c.push_back(ChangesStroke(2 + f, {20, 200}));
        // Come for a while, then gone.
        if (f >= 10 && f < 30) c.push_back(Quad(DrawSource::Color, "", 120, 10, 30, 20, {0, 1, 0, 0.6f}));
        // Two that change places in the order halfway through.
        DrawCommand red = Quad(DrawSource::Color, "", 60, 60, 40, 40, {1, 0, 0, 1});
        DrawCommand blue = Quad(DrawSource::Color, "", 80, 80, 40, 40, {0, 0, 1, 0.7f});
        if (f < 40) {
            c.push_back(red);
            c.push_back(blue);
        } else {
            c.push_back(blue);
            c.push_back(red);
        }
        // Inside a clip, sliding past its edge.
        DrawCommand clipped = Quad(DrawSource::Sprite, "ball", 150 + 3 * t, 180, 40, 40);
        clipped.clipped = true;
        clipped.clip = {170, 170, 60, 50};
        c.push_back(clipped);
        // Scaled, growing, and scrolled through a clip: the part that shows changes every frame.
        DrawCommand scrolled = Quad(DrawSource::Sprite, "ball", 100 + 2 * t, 120 - t, 50 + 0.5f * t, 47);
        scrolled.clipped = true;
        scrolled.clip = {110, 100, 60, 40};
        c.push_back(scrolled);
        // A label whose text changes now and then.
        const std::string text = "Star " + std::to_string(f / 10);
        const Vec2 size = fonts.Measure(text, 20, f % 20 < 10);
        DrawCommand label = Quad(DrawSource::Text, text, 10, 5, size.x, size.y, {0.9f, 0.9f, 0.1f, 1});
        label.textStyle = {20, f % 20 < 10};
        c.push_back(label);
        // A veil far bigger than the screen over all of it for a while, as an overlay has.
        if (f >= 30 && f < 45) c.push_back(Quad(DrawSource::Sprite, "sky", -1800, -1900, 4000, 4000, {0.1f, 0.1f, 0.2f, 0.45f}));
        // A picture of a render target, whose content changes every seventh frame.
        c.push_back(Quad(DrawSource::RenderTarget, "inset", 250, 10, 60, 45));

        DrawList inset;
        inset.target = "inset";
        inset.targetSize = {40, 30};
        inset.clear = true;
        inset.clearColor = {0, 0, 0, 1};
        inset.commands.push_back(Quad(DrawSource::Color, "", static_cast<float>((f / 7) % 4) * 10, 5, 10, 20, {1, 1, 0, 1}));

        // A second camera over the lower right corner, its sprite moving within it.
        DrawList corner;
        corner.offset = {240, 180};
        corner.targetSize = {80, 60};
        // For a while it shows an opaque picture over all of it, under which nothing is drawn.
        if (f >= 46 && f < 52) corner.commands.push_back(Quad(DrawSource::Sprite, "sky", 0, 0, 80, 60));
        corner.commands.push_back(Quad(DrawSource::Sprite, "ball", -20 + t, 10, 30, 30));
        return {inset, screen, corner};
    }

    // Pixels where the two canvases differ.
    int Differences() const {
        int differ = 0;
        for (int y = 0; y < kChangesHeight; ++y)
            for (int x = 0; x < kChangesWidth; ++x)
                if (!(whole->Pixel(x, y) == changes->Pixel(x, y))) ++differ;
        return differ;
    }

    TestAssetFolder folder;
    TtfFonts fonts{FindAndika({})};
    std::unique_ptr<Resources> resources;
    std::unique_ptr<SoftwareCanvas> whole;
    std::unique_ptr<SoftwareCanvas> changes;
};

TEST_F(RenderChangesTest, DrawingTheChangesGivesThePictureDrawingEverythingGives) {
    int partial = 0;
    for (int f = 0; f < 60; ++f) {
        whole->Draw(Frame(f));
        const DrawnArea& drawn = changes->DrawChanges(Frame(f));
        if (!drawn.whole) ++partial;
        ASSERT_EQ(Differences(), 0) << "frame " << f;
    }
    // Most frames changed only parts of the screen, so it was the changes that were drawn.
    EXPECT_GT(partial, 50);
}

TEST_F(RenderChangesTest, AnUnchangedFrameDrawsNothingAndAChangeDrawsOnlyAroundIt) {
    changes->DrawChanges(Frame(5));
    EXPECT_TRUE(changes->DrawChanges(Frame(5)).nothing());

    std::vector<DrawList> moved = Frame(5);
    moved[1].commands.push_back(Quad(DrawSource::Color, "", 100, 100, 10, 10, {1, 0, 0, 1}));
    const DrawnArea& drawn = changes->DrawChanges(moved);
    ASSERT_EQ(drawn.rects.size(), 1u);
    const SDL_Rect r = drawn.rects[0];
    EXPECT_LE(r.x, 98);
    EXPECT_LE(r.y, 98);
    EXPECT_GE(r.x + r.w, 112);
    EXPECT_GE(r.y + r.h, 112);
    EXPECT_LE(r.w * r.h, 64 * 64);  // a tile or four, not the screen
    whole->Draw(moved);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(RenderChangesTest, SparksAllOverTheScreenAndATurningBurstAreDrawnInPartsAsDrawingEverythingDrawsThem) {
    // Far more separate changes than rectangles are drawn: sparks fading as they drift all over
    // the screen, and stars flying out from two points, turning and shrinking, all one command.
    constexpr int kWidth = 1280, kHeight = 720;
    SoftwareCanvas wholeBig(kWidth, kHeight, AssetsOf(*resources), fonts);
    SoftwareCanvas changesBig(kWidth, kHeight, AssetsOf(*resources), fonts);
    auto frame = [&](int f) {
        const float t = static_cast<float>(f) / 60;
        DrawList screen = testing_support::ScreenList(kWidth, kHeight, {0.1f, 0.1f, 0.2f, 1});
        auto& c = screen.commands;
        c.push_back(Quad(DrawSource::Sprite, "sky", 0, 0, kWidth, kHeight));
        for (int k = 0; k < 40; ++k)
            c.push_back(Quad(DrawSource::Sprite, "ball", 20 + static_cast<float>((k * 197) % 1200) + 2 * static_cast<float>(f),
                             20 + static_cast<float>((k * 131) % 660), 12, 12, {1, 1, 1, 1 - t}));
        DrawCommand burst;
        burst.source = DrawSource::Sprite;
        burst.name = "ball";
        for (int k = 0; k < 24; ++k) {
            const Vec2 from = k % 2 ? Vec2{400, 300} : Vec2{880, 420};
            const float angle = static_cast<float>(k) * 0.77f, speed = 300 + 11 * static_cast<float>(k % 13);
            const Vec2 at{from.x + std::cos(angle) * speed * t, from.y + std::sin(angle) * speed * t + 150 * t * t};
            const float side = (14 + static_cast<float>(k % 4) * 4) * (1 - 0.8f * t);
            const Color colour{1, k % 3 ? 0.85f : 1, k % 3 == 2 ? 0.8f : 1, 1 - t};
            const DrawCommand star = ChangesTurnedQuad(DrawSource::Sprite, "ball", at, {side, side},
                                                       static_cast<float>(k * 40) + 180 * t, colour);
            const int first = static_cast<int>(burst.vertices.size());
            burst.vertices.insert(burst.vertices.end(), star.vertices.begin(), star.vertices.end());
            for (int i : star.indices) burst.indices.push_back(first + i);
        }
        c.push_back(burst);
        return std::vector<DrawList>{screen};
    };
    changesBig.DrawChanges(frame(0));
    for (int f = 3; f <= 24; f += 3) {
        wholeBig.Draw(frame(f));
        const DrawnArea& drawn = changesBig.DrawChanges(frame(f));
        EXPECT_FALSE(drawn.whole) << "frame " << f;
        EXPECT_LE(drawn.rects.size(), FrameDamage::kMostAreas) << "frame " << f;
        int differ = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) differ += wholeBig.Pixel(x, y) == changesBig.Pixel(x, y) ? 0 : 1;
        ASSERT_EQ(differ, 0) << "frame " << f;
    }
}

TEST_F(RenderChangesTest, ATurnedPictureReusedForALikeQuadElsewhereGivesItsVeryPixels) {
    // Two sparks of one size and turn, one near the corner and one far from it: the second is
    // drawn from the first one's turned picture, and must look as it would turned on its own.
    for (float degrees : {7.0f, 23.0f, 41.0f, 58.0f, 77.0f, 112.0f, 151.0f, 203.0f}) {
        for (float side : {13.0f, 20.0f, 31.0f}) {
            SoftwareCanvas alone(1024, 512, AssetsOf(*resources), fonts), second(1024, 512, AssetsOf(*resources), fonts);
            auto frame = [&](bool far) {
                DrawList screen = testing_support::ScreenList(1024, 512, {0.1f, 0.1f, 0.2f, 1});
                if (far) screen.commands.push_back(ChangesTurnedQuad(DrawSource::Sprite, "ball", {875.4f, 410.2f}, {side, side}, degrees, Color::White()));
                screen.commands.push_back(ChangesTurnedQuad(DrawSource::Sprite, "ball", {84.3f, 89.4f}, {side, side}, degrees, Color::White()));
                return std::vector<DrawList>{screen};
            };
            alone.Draw(frame(false));
            second.Draw(frame(true));
            for (int y = 40; y < 140; ++y)
                for (int x = 34; x < 134; ++x)
                    ASSERT_EQ(alone.Pixel(x, y), second.Pixel(x, y)) << degrees << " degrees, " << side << " across, at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace meadow
