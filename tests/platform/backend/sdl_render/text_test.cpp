#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/text_cache.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::Quad;

class TextTest : public ::testing::Test {
protected:
    TtfFonts fonts{FindAndika({})};
};

TEST_F(TextTest, FindsAndikaOnTheSystemUnlessTheAssetsHaveIt) {
    EXPECT_EQ(FindAndika({}).regular, "/usr/share/fonts/truetype/andika/Andika-Regular.ttf");
    EXPECT_EQ(FindAndika("/nowhere").bold, "/usr/share/fonts/truetype/andika/Andika-Bold.ttf");
    testing_support::TestAssetFolder folder;
    std::filesystem::create_directories(folder.root() / "Fonts");
    std::filesystem::copy_file(FindAndika({}).regular, folder.root() / "Fonts" / "Andika-Regular.ttf");
    const FontFiles mixed = FindAndika(folder.root() / "Fonts");
    EXPECT_EQ(mixed.regular, folder.root() / "Fonts" / "Andika-Regular.ttf");
    EXPECT_EQ(mixed.bold, "/usr/share/fonts/truetype/andika/Andika-Bold.ttf");
}

TEST_F(TextTest, MeasuresTextAtTheSizeItRenders) {
    ASSERT_TRUE(fonts.ok());
    struct Case {
        const char* text;
        int size;
        bool bold;
    };
    const Case cases[] = {{"Hello", 32, false}, {"Hello", 32, true},       {"a\nbb\nccc", 24, false},
                          {"x\n", 40, false},   {"Quit?", 12, true},       {"\u00e9t\u00e9", 30, false}};
    for (const Case& c : cases) {
        const Vec2 measured = fonts.Measure(c.text, c.size, c.bold);
        SurfacePtr rendered = fonts.Render(c.text, c.size, c.bold);
        ASSERT_NE(rendered, nullptr) << c.text;
        EXPECT_EQ(measured.x, rendered->w) << c.text;
        EXPECT_EQ(measured.y, rendered->h) << c.text;
    }
    EXPECT_GT(fonts.Measure("Hello", 32, true).x, fonts.Measure("Hello", 32, false).x);
    EXPECT_GT(fonts.Measure("Hello", 64, false).x, 1.8f * fonts.Measure("Hello", 32, false).x);
    EXPECT_FLOAT_EQ(fonts.Measure("a\nb", 32, false).y, 2 * fonts.Measure("a", 32, false).y);
    EXPECT_EQ(fonts.Measure("", 32, false).x, 0);
    EXPECT_EQ(fonts.Render("", 32, false), nullptr);
}

TEST_F(TextTest, ControlCharactersTakeNoRoomAndDrawNoBox) {
    ASSERT_TRUE(fonts.ok());
    struct Case {
        const char* withControls;
        const char* plain;
    };
    const Case cases[] = {{"A\tB", "AB"}, {"\x1bName\x7f", "Name"}, {"Zo\u0085\u00eb", "Zo\u00eb"}, {"one\r\ntwo", "one\ntwo"}};
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.Measure(c.withControls, 32, false), fonts.Measure(c.plain, 32, false)) << c.plain;
        SurfacePtr drawn = fonts.Render(c.withControls, 32, false);
        SurfacePtr plain = fonts.Render(c.plain, 32, false);
        ASSERT_TRUE(drawn && plain) << c.plain;
        ASSERT_EQ(drawn->w, plain->w) << c.plain;
        ASSERT_EQ(drawn->h, plain->h) << c.plain;
        bool same = true;
        for (int y = 0; y < plain->h; ++y)
            same = same && std::memcmp(static_cast<const char*>(drawn->pixels) + y * drawn->pitch,
                                       static_cast<const char*>(plain->pixels) + y * plain->pitch,
                                       static_cast<std::size_t>(plain->w) * 4) == 0;
        EXPECT_TRUE(same) << c.plain;
    }
    EXPECT_EQ(fonts.Render("\t\x1b", 32, false), nullptr);  // nothing to draw
}

TEST_F(TextTest, RendersLabelsInTheirColourInsideTheirQuad) {
    SoftwareCanvas canvas(160, 60, {}, fonts);
    const Vec2 size = fonts.Measure("Aa", 40, false);
    DrawList list;
    list.targetSize = {160, 60};
    list.clear = true;
    list.clearColor = {0, 0, 0, 1};
    DrawCommand label = Quad(DrawSource::Text, "Aa", 10, 5, size.x, size.y, {1, 0, 0, 1});
    label.textStyle = {40, false};
    list.commands.push_back(label);
    canvas.Draw({list});

    int inked = 0, outside = 0, notRed = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x) {
            const Rgba p = canvas.Pixel(x, y);
            if (p.r == 0 && p.g == 0 && p.b == 0) continue;
            const bool inQuad = x >= 10 && x < 10 + size.x && y >= 5 && y < 5 + size.y;
            inked += inQuad;
            outside += !inQuad;
            notRed += p.g > 0 || p.b > 0;
        }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(notRed, 0);
}

TEST_F(TextTest, KeepsOnlyTheMostRecentlyDrawnLabels) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextCache cache(renderer.get(), fonts, 2);
    SDL_Texture* first = cache.Get("one", 20, false);
    ASSERT_NE(first, nullptr);
    cache.NextFrame();
    cache.Get("two", 20, false);
    cache.NextFrame();
    EXPECT_EQ(cache.Get("one", 20, false), first);  // now the most recent
    cache.NextFrame();
    cache.Get("three", 20, false);                  // pushes out "two"
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Get("one", 20, false), first);
    EXPECT_NE(cache.Get("one", 21, false), first);  // another size is another label
    // Labels drawn in one frame all stay, beyond the bound, until a later frame draws others.
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.Get("three", 20, false), cache.Get("three", 20, false));
    cache.NextFrame();
    cache.Get("four", 20, false);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextTest, KeepsALabelStillOnTheScreenThoughNotDrawnAgain) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextCache cache(renderer.get(), fonts, 2);
    SDL_Texture* title = cache.Get("Title", 30, true);
    for (const char* count : {"1", "2", "3"}) {
        cache.NextFrame();
        cache.Shown("Title", 30, true);
        ASSERT_NE(cache.Get(count, 20, false), nullptr);
    }
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Get("Title", 30, true), title);
}

TEST_F(TextTest, KeepsLabelsWithinItsBytesAndNeverDropsTheOneJustMade) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    // A label growing through every size, as a zooming count does: its large sizes are kept only
    // within the budget.
    constexpr std::size_t kBudget = 600u << 10;
    TextCache cache(renderer.get(), fonts, 256, kBudget);
    for (int size = 40; size <= 400; size += 12) {
        cache.NextFrame();
        ASSERT_NE(cache.Get("3", size, false), nullptr);
        EXPECT_LE(cache.bytes(), std::max(kBudget, static_cast<std::size_t>(size) * size * 4));
    }
    EXPECT_LT(cache.size(), 31u);
    // One label larger than the whole budget is still drawn, and kept until the next.
    cache.NextFrame();
    SDL_Texture* huge = cache.Get("Go", 700, true);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Get("Go", 700, true), huge);
}

// A label zoomed in through its sizes (a "READY" before a match) is not kept at them once it has
// gone for a second of frames; one that pulses back and forth within the second renders each size
// once.
TEST_F(TextTest, LetsGoOfALabelsSizesOnceItHasGone) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextCache cache(renderer.get(), fonts);
    std::vector<SDL_Texture*> pulse;
    for (int size = 60; size <= 66; ++size) {
        cache.NextFrame();
        cache.Get("READY", size, true);
        pulse.push_back(cache.Get("Go", 20 + size % 3, false));
    }
    // The pulse at its sizes again, within the second: the same labels, none made again.
    for (int size = 60; size <= 66; ++size) {
        cache.NextFrame();
        EXPECT_EQ(cache.Get("Go", 20 + size % 3, false), pulse[static_cast<std::size_t>(size - 60)]);
    }
    EXPECT_EQ(cache.size(), 10u);  // within the second, "READY" at its seven sizes too
    const std::size_t withReady = cache.bytes();
    // "READY" gone, the pulse on (shown, not drawn again): a second later the zoom's sizes go.
    for (std::uint64_t frame = 0; frame < TextCache::kUnseenFrames; ++frame) {
        cache.NextFrame();
        for (int size : {20, 21, 22}) cache.Shown("Go", size, false);
    }
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_LT(cache.bytes(), withReady);
    for (int size : {20, 21, 22})
        EXPECT_EQ(cache.Get("Go", size, false), pulse[static_cast<std::size_t>(size - 20)]);
}

// The pixels of a rendered label, with its size.
std::vector<std::uint32_t> TextTestPixels(const SurfacePtr& surface) {
    std::vector<std::uint32_t> out{static_cast<std::uint32_t>(surface->w), static_cast<std::uint32_t>(surface->h)};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        out.insert(out.end(), row, row + surface->w);
    }
    return out;
}

// Only a few sizes of the font are open at once: a size opened again, or taken over by a font of
// another size, measures and renders as a font opened at it does, regular and bold.
TEST_F(TextTest, ASizeOpenedAgainOrTakenOverRendersAsAFontOpenedAtIt) {
    std::vector<std::vector<std::uint32_t>> first;
    std::vector<Vec2> measured;
    for (int size = 18; size < 30; ++size) {
        TtfFonts opened(FindAndika({}));
        const bool bold = size % 4 == 0;
        const SurfacePtr label = opened.Render("Mia and Leo", size, bold);
        ASSERT_NE(label, nullptr) << size;
        first.push_back(TextTestPixels(label));
        measured.push_back(opened.Measure("Mia and Leo", size, bold));
    }
    for (int round = 0; round < 2; ++round)
        for (int size = 18; size < 30; ++size) {
            const bool bold = size % 4 == 0;
            const SurfacePtr label = fonts.Render("Mia and Leo", size, bold);
            ASSERT_NE(label, nullptr) << size;
            const Vec2 box = fonts.Measure("Mia and Leo", size, bold);
            const auto i = static_cast<std::size_t>(size - 18);
            EXPECT_TRUE(TextTestPixels(label) == first[i]) << "size " << size;
            EXPECT_EQ(box.x, measured[i].x) << "size " << size;
            EXPECT_EQ(box.x, static_cast<float>(label->w)) << "size " << size;
        }
}

}  // namespace
}  // namespace meadow
