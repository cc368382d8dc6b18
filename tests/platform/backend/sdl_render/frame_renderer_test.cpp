#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>

#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::Quad;
using testing_support::TestAssetFolder;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255};

DrawList Screen(int width, int height, Color clear = {0, 0, 1, 1}) {
    return testing_support::ScreenList(width, height, clear);
}

bool Near(Rgba p, Rgba q, int tolerance = 2) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance && std::abs(p.b - q.b) <= tolerance;
}

::testing::AssertionResult PixelIs(const SoftwareCanvas& canvas, int x, int y, Rgba expected) {
    const Rgba got = canvas.Pixel(x, y);
    if (Near(got, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b) << " not " << int(expected.r) << "," << int(expected.g)
                                         << "," << int(expected.b);
}

class FrameRendererTest : public ::testing::Test {
protected:
    FrameRendererTest() {
        folder.AddSprite("yellow-dot", 4, 4, kYellow);
        folder.AddSprite("white", 2, 2, {255, 255, 255, 255});
    }
    // Made on first use, after the test has added its files.
    SoftwareCanvas& Canvas(int width = 64, int height = 48) {
        if (!canvas) {
            resources = std::make_unique<Resources>(folder.root());
            canvas = std::make_unique<SoftwareCanvas>(width, height, AssetsOf(*resources), fonts);
        }
        return *canvas;
    }

    TestAssetFolder folder;
    TtfFonts fonts{FindAndika({})};
    std::unique_ptr<Resources> resources;
    std::unique_ptr<SoftwareCanvas> canvas;
};

TEST_F(FrameRendererTest, FillsQuadsOverTheClearColour) {
    DrawList list = Screen(64, 48);
    list.commands.push_back(Quad(DrawSource::Color, "", 8, 8, 16, 16, {1, 0, 0, 1}));
    Canvas().Draw({list});
    EXPECT_TRUE(PixelIs(Canvas(), 16, 16, kRed));
    EXPECT_TRUE(PixelIs(Canvas(), 9, 23, kRed));
    EXPECT_TRUE(PixelIs(Canvas(), 4, 4, kBlue));
    EXPECT_TRUE(PixelIs(Canvas(), 30, 30, kBlue));
    EXPECT_EQ(Canvas().drawnLastFrame(), 1u);
}

TEST_F(FrameRendererTest, BlendsByAlpha) {
    DrawList list = Screen(64, 48, {1, 1, 1, 1});
    list.commands.push_back(Quad(DrawSource::Color, "", 0, 0, 32, 48, {0, 0, 0, 0.5f}));
    list.commands.push_back(Quad(DrawSource::Sprite, "white", 32, 0, 32, 48, {1, 0, 0, 0.25f}));
    Canvas().Draw({list});
    EXPECT_TRUE(PixelIs(Canvas(), 16, 24, {128, 128, 128, 255}));
    EXPECT_TRUE(PixelIs(Canvas(), 48, 24, {255, 191, 191, 255}));
}

TEST_F(FrameRendererTest, ClipsToTheClipRectAndTheCameraRectangle) {
    DrawList list = Screen(64, 48);
    DrawCommand clipped = Quad(DrawSource::Color, "", 0, 0, 64, 48, {1, 0, 0, 1});
    clipped.clipped = true;
    clipped.clip = {10, 10, 20, 10};
    list.commands.push_back(clipped);

    // A second camera in the lower right quarter: its quad starts at its own top left and stops at its edge.
    DrawList corner;
    corner.offset = {32, 24};
    corner.targetSize = {32, 24};
    corner.commands.push_back(Quad(DrawSource::Color, "", 0, 0, 64, 8, {1, 1, 0, 1}));

    Canvas().Draw({list, corner});
    EXPECT_TRUE(PixelIs(Canvas(), 15, 15, kRed));
    EXPECT_TRUE(PixelIs(Canvas(), 5, 5, kBlue));
    EXPECT_TRUE(PixelIs(Canvas(), 35, 15, kBlue));
    EXPECT_TRUE(PixelIs(Canvas(), 15, 25, kBlue));
    EXPECT_TRUE(PixelIs(Canvas(), 34, 26, kYellow));
    EXPECT_TRUE(PixelIs(Canvas(), 20, 26, kBlue));  // left of the corner camera
    EXPECT_TRUE(PixelIs(Canvas(), 34, 34, kBlue));  // below its quad
}

TEST_F(FrameRendererTest, DrawsRenderTargetsFirstAndShowsThemOnTextureQuads) {
    DrawList screen = Screen(64, 48, {0, 0, 0, 1});
    screen.commands.push_back(Quad(DrawSource::RenderTarget, "mirror", 32, 0, 32, 32));
    DrawList target;  // listed after the screen, drawn before it
    target.target = "mirror";
    target.targetSize = {16, 16};
    target.clear = true;
    target.clearColor = {0, 0, 1, 1};
    target.commands.push_back(Quad(DrawSource::Color, "", 0, 0, 8, 16, {1, 0, 0, 1}));

    Canvas().Draw({screen, target});
    EXPECT_TRUE(PixelIs(Canvas(), 40, 16, kRed));   // left half of the target, scaled twice
    EXPECT_TRUE(PixelIs(Canvas(), 56, 16, kBlue));  // right half
    EXPECT_TRUE(PixelIs(Canvas(), 16, 16, kBlack));
    EXPECT_TRUE(PixelIs(Canvas(), 48, 40, kBlack));
}

TEST_F(FrameRendererTest, DrawsSpritesScaledAndTinted) {
    DrawList list = Screen(64, 48);
    list.commands.push_back(Quad(DrawSource::Sprite, "yellow-dot", 0, 0, 20, 20));
    list.commands.push_back(Quad(DrawSource::Sprite, "white", 30, 0, 20, 20, {0, 1, 0, 1}));
    Canvas().Draw({list});
    EXPECT_TRUE(PixelIs(Canvas(), 10, 10, kYellow));
    EXPECT_TRUE(PixelIs(Canvas(), 40, 10, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelIs(Canvas(), 10, 30, kBlue));
}

TEST_F(FrameRendererTest, AMissingSpriteOrTargetDrawsNothingAndIsLoggedOnce) {
    log::Capture capture;
    DrawList list = Screen(64, 48);
    list.commands.push_back(Quad(DrawSource::Sprite, "no-such-sprite", 0, 0, 64, 48, {1, 0, 0, 1}));
    list.commands.push_back(Quad(DrawSource::RenderTarget, "no-such-target", 0, 0, 64, 48, {1, 0, 0, 1}));
    list.commands.push_back(Quad(DrawSource::Texture, "Textures/none", 0, 0, 64, 48, {1, 0, 0, 1}));
    for (int frame = 0; frame < 3; ++frame) Canvas().Draw({list});
    EXPECT_TRUE(PixelIs(Canvas(), 32, 24, kBlue));
    EXPECT_EQ(Canvas().drawnLastFrame(), 0u);
    EXPECT_EQ(capture.Count("no-such-sprite"), 1);
    EXPECT_EQ(capture.Count("no-such-target"), 1);
    EXPECT_EQ(capture.Count("Textures/none"), 1);
}

TEST_F(FrameRendererTest, DrawsTheGameAreaInsideLetterboxBars) {
    DrawList list = Screen(64, 32);
    list.commands.push_back(Quad(DrawSource::Color, "", 0, 0, 8, 8, {1, 0, 0, 1}));
    Canvas(64, 48).Draw({list}, {0, 8, 64, 32});
    EXPECT_TRUE(PixelIs(Canvas(), 4, 4, kBlack));   // the bar above
    EXPECT_TRUE(PixelIs(Canvas(), 4, 12, kRed));    // the game area's top left
    EXPECT_TRUE(PixelIs(Canvas(), 32, 30, kBlue));
    EXPECT_TRUE(PixelIs(Canvas(), 32, 44, kBlack));  // the bar below
}

TEST_F(FrameRendererTest, SavesWhatItDrewAsPng) {
    DrawList list = Screen(64, 48);
    list.commands.push_back(Quad(DrawSource::Color, "", 0, 0, 32, 48, {1, 0, 0, 1}));
    Canvas().Draw({list});
    const auto file = folder.root() / "shot.png";
    ASSERT_TRUE(Canvas().SavePng(file));
    SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_NE(loaded, nullptr);
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    auto pixel = [&](int x, int y) {
        Rgba out;
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        SDL_GetRGBA(reinterpret_cast<const std::uint32_t*>(row)[x], argb->format, &out.r, &out.g, &out.b, &out.a);
        return out;
    };
    EXPECT_EQ(argb->w, 64);
    EXPECT_EQ(argb->h, 48);
    EXPECT_TRUE(Near(pixel(10, 10), kRed));
    EXPECT_TRUE(Near(pixel(50, 10), kBlue));
}

// What an opaque picture or colour over all of the screen hides is not drawn (a second camera over
// the first, a backdrop over a clear); what shows through, turns, or leaves a part uncovered hides
// nothing.
TEST_F(FrameRendererTest, SkipsWhatAnOpaqueCoverHides) {
    // Saved without alpha, as the asset build saves an opaque picture.
    folder.AddSprite("opaque", 4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; });
    folder.AddSprite("half-clear", 4, 4, [](int, int) { return Rgba{255, 255, 255, 128}; });
    struct Case {
        const char* what;
        DrawCommand cover;
        bool hides;
    };
    DrawCommand clippedCover = Quad(DrawSource::Sprite, "opaque", 0, 0, 64, 48);
    clippedCover.clipped = true;
    clippedCover.clip = {0, 0, 64, 40};
    // Turned by 10 degrees about the screen's centre, still over all of it.
    DrawCommand turned = Quad(DrawSource::Sprite, "opaque", -68, -76, 200, 200);
    for (DrawVertex& v : turned.vertices) {
        const float x = v.position.x - 32, y = v.position.y - 24, c = std::cos(0.1745f), s = std::sin(0.1745f);
        v.position = {32 + x * c - y * s, 24 + x * s + y * c};
    }
    const Case cases[] = {
        {"an opaque sprite, scaled over the screen", Quad(DrawSource::Sprite, "opaque", -2, -2, 70, 52), true},
        {"an opaque colour", Quad(DrawSource::Color, "", 0, 0, 64, 48, {0, 1, 0, 1}), true},
        {"an opaque sprite faded a little", Quad(DrawSource::Sprite, "opaque", 0, 0, 64, 48, {1, 1, 1, 0.98f}), false},
        {"a picture with soft pixels", Quad(DrawSource::Sprite, "half-clear", 0, 0, 64, 48), false},
        {"a colour short of the edge", Quad(DrawSource::Color, "", 0, 0, 64, 47, {0, 1, 0, 1}), false},
        {"a sprite clipped short of the edge", clippedCover, false},
        {"a turned sprite", turned, false},
    };
    for (const Case& c : cases) {
        canvas.reset();
        DrawList under = Screen(64, 48);
        under.commands.push_back(Quad(DrawSource::Color, "", 8, 8, 16, 16, {1, 0, 0, 1}));
        under.commands.push_back(Quad(DrawSource::Sprite, "yellow-dot", 30, 8, 8, 8));
        DrawList over;
        over.targetSize = {64, 48};
        over.commands.push_back(c.cover);
        over.commands.push_back(Quad(DrawSource::Color, "", 40, 30, 4, 4, {1, 0, 0, 1}));
        Canvas().Draw({under, over});
        EXPECT_EQ(Canvas().drawnLastFrame(), c.hides ? 2u : 4u) << c.what;
        // Drawn by its changes, the first frame draws everything.
        canvas.reset();
        Canvas().DrawChanges({under, over});
        EXPECT_EQ(Canvas().drawnLastFrame(), c.hides ? 2u : 4u) << c.what << ", drawn by its changes";
        if (c.hides) {
            EXPECT_TRUE(PixelIs(Canvas(), 41, 31, kRed)) << c.what;
        }
    }
}

// A picture at a size it was not drawn at before is stretched into a scratch texture, the next
// time into one it keeps: the same pixels either way, for several in one frame and a mirrored one.
TEST_F(FrameRendererTest, APictureAtANewSizeLooksAsItDoesOnceKept) {
    folder.AddSprite("gradient", 16, 12, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 20), 128,
                    static_cast<std::uint8_t>(x < 8 ? 255 : 120)};
    });
    DrawList list = Screen(64, 48);
    list.commands.push_back(Quad(DrawSource::Sprite, "gradient", 3, 2, 37, 23));
    list.commands.push_back(Quad(DrawSource::Sprite, "gradient", 20, 20, 41, 27, {1, 1, 1, 0.8f}));
    DrawCommand mirrored = Quad(DrawSource::Sprite, "gradient", 5, 26, 30, 20);
    for (DrawVertex& v : mirrored.vertices) v.uv.x = 1 - v.uv.x;
    list.commands.push_back(mirrored);
    auto pixels = [this] {
        std::vector<Rgba> all;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) all.push_back(Canvas().Pixel(x, y));
        return all;
    };
    Canvas().Draw({list});
    const std::vector<Rgba> first = pixels();
    EXPECT_FALSE(PixelIs(Canvas(), 4, 3, kBlue));  // drawn
    Canvas().Draw({list});
    EXPECT_TRUE(first == pixels());
}

// A `side` square of `sprite` turned by `degrees` round `centre`, tinted `colour`.
DrawCommand TintTestTurnedSquare(const std::string& sprite, Vec2 centre, float side, float degrees, Color colour) {
    DrawCommand cmd = Quad(DrawSource::Sprite, sprite, centre.x - side / 2, centre.y - side / 2, side, side, colour);
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    for (DrawVertex& v : cmd.vertices) {
        const float x = v.position.x - centre.x, y = v.position.y - centre.y;
        v.position = {centre.x + x * c - y * s, centre.y + x * s + y * c};
    }
    return cmd;
}

// Turned sparks are tinted into one scratch picture, one after the other: each shows its own
// tint and fade, where it is drawn whole and where it is drawn again in parts.
TEST_F(FrameRendererTest, TurnedSparksOfOneShapeEachShowTheirOwnTint) {
    DrawList list = Screen(64, 48, {0, 0, 0, 1});
    DrawCommand sparks;
    const Color tints[] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {1, 1, 1, 1}, {0.5f, 0.5f, 1, 0.75f}};
    const Vec2 centres[] = {{12, 12}, {44, 12}, {12, 36}, {44, 36}};
    for (int k = 0; k < 4; ++k) {
        const DrawCommand spark = TintTestTurnedSquare("white", centres[k], 14, 30, tints[k]);
        sparks.source = spark.source;
        sparks.name = spark.name;
        const int first = static_cast<int>(sparks.vertices.size());
        sparks.vertices.insert(sparks.vertices.end(), spark.vertices.begin(), spark.vertices.end());
        for (int i : spark.indices) sparks.indices.push_back(first + i);
    }
    list.commands.push_back(sparks);
    const Rgba want[] = {{255, 0, 0, 255}, {0, 128, 0, 255}, {255, 255, 255, 255}, {96, 96, 191, 255}};
    Canvas().Draw({list});
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(PixelIs(Canvas(), static_cast<int>(centres[k].x), static_cast<int>(centres[k].y), want[k]))
            << "spark " << k;
    // Drawn by its changes: a change by the first spark redraws the part round it only.
    canvas.reset();
    Canvas().DrawChanges({list});
    DrawList changed = list;
    changed.commands.push_back(Quad(DrawSource::Color, "", 2, 2, 3, 3, {0, 0, 1, 1}));
    Canvas().DrawChanges({changed});
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(PixelIs(Canvas(), static_cast<int>(centres[k].x), static_cast<int>(centres[k].y), want[k]))
            << "spark " << k << ", drawn by its changes";
}

// A big picture drawn at a new size is stretched a band of rows at a time, never whole, and kept
// whole from its second frame: the same pixels every frame, translucent, mirrored, cut by the
// screen's edge and under another.
TEST_F(FrameRendererTest, ABigPictureFirstDrawnInBandsLooksAsItDoesOnceKept) {
    folder.AddSprite("big-gradient", 100, 80, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 128,
                    static_cast<std::uint8_t>(x < 50 ? 255 : 100 + y)};
    });
    constexpr int kWidth = 480, kHeight = 360;
    DrawList list = Screen(kWidth, kHeight);
    list.commands.push_back(Quad(DrawSource::Sprite, "big-gradient", 10, 7, 401, 333));
    list.commands.push_back(Quad(DrawSource::Sprite, "big-gradient", 150, 90, 420, 300, {1, 0.9f, 0.8f, 0.7f}));
    DrawCommand mirrored = Quad(DrawSource::Sprite, "big-gradient", -60, 40, 390, 330);
    for (DrawVertex& v : mirrored.vertices) v.uv.y = 1 - v.uv.y;
    list.commands.push_back(mirrored);
    auto pixels = [this] {
        std::vector<Rgba> all;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) all.push_back(Canvas(kWidth, kHeight).Pixel(x, y));
        return all;
    };
    Canvas(kWidth, kHeight).Draw({list});
    const std::vector<Rgba> first = pixels();
    EXPECT_FALSE(PixelIs(Canvas(), 300, 340, kBlue));  // the first drawn down to its last band
    EXPECT_FALSE(PixelIs(Canvas(), 5, 300, kBlue));    // the mirrored one left of the edge
    for (int frame = 2; frame <= 3; ++frame) {
        Canvas().Draw({list});
        EXPECT_TRUE(first == pixels()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace meadow
