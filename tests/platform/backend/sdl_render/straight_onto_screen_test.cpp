// Pictures drawn straight onto the screen's pixels (a card spinning away, a card growing) must
// give the very picture their drawing through textures gives: two renderers play the same scene,
// one with the screen's pixels to draw into, one without, and every pixel is compared, frame
// after frame, drawn whole and by their changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backend/sdl_render/frame_renderer.h"
#include "platform/io/resources.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::Quad;
using testing_support::TestAssetFolder;

constexpr int kOntoWidth = 320, kOntoHeight = 240;

// A quad of `size` about `centre`, turned by `degrees`, mirrored across and down when asked.
DrawCommand OntoQuad(std::string name, Vec2 centre, Vec2 size, float degrees, Color colour, bool across = false,
                     bool down = false) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    auto corner = [&](float dx, float dy) { return Vec2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c}; };
    DrawCommand cmd;
    cmd.source = DrawSource::Sprite;
    cmd.name = std::move(name);
    const float w = size.x / 2, h = size.y / 2, left = across ? 1.0f : 0.0f, right = 1 - left;
    const float top = down ? 1.0f : 0.0f, bottom = 1 - top;
    cmd.vertices = {{corner(-w, h), {left, bottom}, colour}, {corner(-w, -h), {left, top}, colour},
                    {corner(w, -h), {right, top}, colour}, {corner(w, h), {right, bottom}, colour}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    return cmd;
}

// One screen surface, its software renderer and a frame renderer that may draw into its pixels.
struct OntoScreen {
    OntoScreen(const Resources& resources, TtfFonts& fonts, bool straight)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kOntoWidth, kOntoHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          frame(renderer.get(), AssetsOf(resources), fonts,
                straight ? FrameRenderer::ScreenSurface([s = surface.get()] { return s; }) : FrameRenderer::ScreenSurface()) {}
    std::uint32_t Pixel(int x, int y) const {
        std::uint32_t p = 0;
        std::memcpy(&p, static_cast<const char*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        return p;
    }
    SurfacePtr surface;
    RendererPtr renderer;
    FrameRenderer frame;
};

class StraightOntoScreenTest : public ::testing::Test {
protected:
    StraightOntoScreenTest() {
        folder.AddSprite("meadow", 160, 120, [](int x, int y) {
            return Rgba{static_cast<std::uint8_t>(x * 255 / 160), static_cast<std::uint8_t>(80 + y), static_cast<std::uint8_t>(200 - x), 255};
        });
        // A white card with rounded corners on a soft shadow, clear round it, and a picture on a
        // clear ground: the game's cards.
        folder.AddSprite("card", 44, 56, [](int x, int y) {
            const float dx = std::max({10.0f - x, x - 33.0f, 0.0f}), dy = std::max({10.0f - y, y - 45.0f, 0.0f});
            const float outside = std::hypot(dx, dy) - 6;
            if (outside <= 0) return Rgba{250, static_cast<std::uint8_t>(240 - y), 235, 255};
            return Rgba{120, 120, 170, static_cast<std::uint8_t>(std::clamp(1 - outside / 4, 0.0f, 1.0f) * 90)};
        });
        folder.AddSprite("fish", 24, 24, [](int x, int y) {
            const float d = std::hypot(x - 11.5f, y - 11.5f) / 11;
            return Rgba{static_cast<std::uint8_t>(30 + 9 * x), 90, static_cast<std::uint8_t>(220 - 8 * y),
                        static_cast<std::uint8_t>(std::clamp((1 - d) * 6, 0.0f, 1.0f) * 255)};
        });
        resources = std::make_unique<Resources>(folder.root());
        throughTextures = std::make_unique<OntoScreen>(*resources, fonts, false);
        straight = std::make_unique<OntoScreen>(*resources, fonts, true);
    }

    // Frame `f`: a card growing (and standing still at one size now and then) with its picture,
    // one mirrored across fading past the left edge, one mirrored down growing past the bottom
    // edge, and cards spinning away, tinted, faded, past the right edge, over a meadow and under a
    // small spark.
    static std::vector<DrawList> Frame(int f) {
        const float t = static_cast<float>(f);
        DrawList screen = testing_support::ScreenList(kOntoWidth, kOntoHeight, {0.1f, 0.2f, 0.1f, 1});
        auto& c = screen.commands;
        c.push_back(Quad(DrawSource::Sprite, "meadow", 0, 0, kOntoWidth, kOntoHeight));
        const float grow = f % 7 < 2 ? 1.9f : 1 + 0.037f * t;
        c.push_back(OntoQuad("card", {90, 110}, {44 * grow, 56 * grow}, 0, {1, 0.95f, 0.85f, 1}));
        c.push_back(OntoQuad("fish", {90, 110}, {24 * grow, 24 * grow}, 0, Color::White()));
        c.push_back(OntoQuad("card", {10, 60}, {60 + t, 80 + t}, 0, {1, 1, 1, 0.4f + 0.01f * t}, true));
        c.push_back(OntoQuad("card", {150, 225}, {50 + 2 * t, 64 + 2 * t}, 0, {0.8f, 0.9f, 1, 1}, false, true));
        for (int k = 0; k < 3; ++k) {
            const float spin = std::min(1.0f, t / 30), size = 2.6f * (1.05f - spin);
            const Vec2 at{170 + 55 * static_cast<float>(k) + t, 90 + 30 * static_cast<float>(k)};
            const Color colour = k == 0 ? Color::White() : k == 1 ? Color{0.9f, 1, 0.8f, 1} : Color{1, 1, 1, 0.7f};
            c.push_back(OntoQuad("card", at, {44 * size, 56 * size}, -180 * spin + 3 * static_cast<float>(k), colour, k == 2));
            c.push_back(OntoQuad("fish", at, {24 * size, 24 * size}, -180 * spin, colour));
        }
        c.push_back(OntoQuad("fish", {60 + 4 * t, 200}, {12, 12}, 15 * t, {1, 1, 0.5f, 0.8f}));
        return {screen};
    }

    int Differences() const {
        int differ = 0;
        for (int y = 0; y < kOntoHeight; ++y)
            for (int x = 0; x < kOntoWidth; ++x) differ += throughTextures->Pixel(x, y) != straight->Pixel(x, y);
        return differ;
    }

    TestAssetFolder folder;
    TtfFonts fonts{FindAndika({})};
    std::unique_ptr<Resources> resources;
    std::unique_ptr<OntoScreen> throughTextures, straight;
};

TEST_F(StraightOntoScreenTest, DrawnStraightOntoTheScreenItIsThePictureDrawnThroughTexturesWholeOrByChanges) {
    const SDL_Rect area{0, 0, kOntoWidth, kOntoHeight};
    std::size_t drawnStraight = 0;
    for (int f = 0; f < 36; ++f) {
        // Every fourth frame whole; else only what changed, over the picture kept.
        if (f % 4 == 0) {
            throughTextures->frame.Render(Frame(f), area);
            straight->frame.Render(Frame(f), area);
        } else {
            throughTextures->frame.RenderChanges(Frame(f), area, true);
            straight->frame.RenderChanges(Frame(f), area, true);
        }
        SDL_RenderFlush(throughTextures->renderer.get());
        SDL_RenderFlush(straight->renderer.get());
        EXPECT_EQ(throughTextures->frame.drawnStraightLastFrame(), 0u);
        drawnStraight += straight->frame.drawnStraightLastFrame();
        ASSERT_EQ(Differences(), 0) << "frame " << f;
    }
    // The big spinning cards and the growing ones were drawn straight: more than four a frame.
    EXPECT_GT(drawnStraight, 36u * 4);
}

}  // namespace
}  // namespace meadow
