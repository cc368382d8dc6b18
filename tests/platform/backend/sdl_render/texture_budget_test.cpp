#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/texture_cache.h"
#include "platform/io/resources.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::TestAssetFolder;
using testing_support::TexturePixels;

constexpr int kSide = 16;
constexpr std::size_t kPictureBytes = kSide * kSide * 4;

class TextureBudgetTest : public ::testing::Test {
protected:
    TextureBudgetTest() {
        // Pictures with detail, so one decoded again is seen to be the same picture.
        for (const char* name : {"a", "b", "c", "d"})
            folder.AddSprite(name, kSide, kSide, [name](int x, int y) {
                return Rgba{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                            static_cast<std::uint8_t>(name[0]), static_cast<std::uint8_t>(128 + x + y)};
            });
        resources = std::make_unique<Resources>(folder.root());
    }
    // A cache that keeps two of the pictures.
    TextureCache Cache() { return TextureCache(renderer.get(), AssetsOf(*resources), 2 * kPictureBytes + 100); }
    SDL_Texture* Draw(TextureCache& cache, const std::string& name) { return cache.Picture(DrawSource::Sprite, name); }

    TestAssetFolder folder;
    std::unique_ptr<Resources> resources;
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST_F(TextureBudgetTest, LetsTheLeastRecentlyDrawnGoAndDecodesItAgainTheSame) {
    TextureCache cache = Cache();
    SDL_Texture* a = Draw(cache, "a");
    ASSERT_NE(a, nullptr);
    const std::vector<std::uint32_t> first = TexturePixels(a, kSide, kSide);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kSide * kSide));
    cache.NextFrame();
    Draw(cache, "b");
    cache.NextFrame();
    Draw(cache, "c");  // "a", drawn longest ago, goes
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    cache.NextFrame();
    SDL_Texture* again = Draw(cache, "a");  // decoded again; "b" goes
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TexturePixels(again, kSide, kSide), first);
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    EXPECT_EQ(IsOpaque(again), IsOpaque(a));
}

TEST_F(TextureBudgetTest, NeverLetsGoOfAPictureDrawnInThisFrame) {
    TextureCache cache = Cache();
    // A frame that draws more than the budget keeps them all: each is still to be drawn.
    SDL_Texture* a = Draw(cache, "a");
    SDL_Texture* b = Draw(cache, "b");
    SDL_Texture* c = Draw(cache, "c");
    EXPECT_EQ(cache.bytes(), 3 * kPictureBytes);
    EXPECT_EQ(Draw(cache, "a"), a);
    EXPECT_EQ(Draw(cache, "b"), b);
    EXPECT_EQ(Draw(cache, "c"), c);
    // The next frame draws "c" again, then a new one: of those the last frame drew, "c" stays.
    cache.NextFrame();
    EXPECT_EQ(Draw(cache, "c"), c);
    ASSERT_NE(Draw(cache, "d"), nullptr);
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    EXPECT_EQ(Draw(cache, "c"), c);
    // Preloaded pictures count as drawn in this frame too.
    cache.NextFrame();
    const std::string names[] = {"a", "b"};
    cache.Preload({{DrawSource::Sprite, &names[0]}, {DrawSource::Sprite, &names[1]}});
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    EXPECT_EQ(cache.pictures(), 2u);
    EXPECT_NE(Draw(cache, "a"), nullptr);
    EXPECT_NE(Draw(cache, "b"), nullptr);
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
}

TEST_F(TextureBudgetTest, KeepsAPictureStillOnTheScreenThoughNotDrawnAgain) {
    TextureCache cache = Cache();
    SDL_Texture* a = Draw(cache, "a");
    for (const char* name : {"b", "c", "d"}) {
        cache.NextFrame();
        cache.Shown(DrawSource::Sprite, "a");  // a still backdrop, nothing over it changed
        ASSERT_NE(Draw(cache, name), nullptr);
    }
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
    EXPECT_EQ(Draw(cache, "a"), a);
    cache.Shown(DrawSource::Sprite, "b");  // one let go is not loaded by being shown
    EXPECT_EQ(cache.pictures(), 2u);
}

TEST_F(TextureBudgetTest, AMissingPictureStaysMissingAndCostsNothing) {
    TextureCache cache = Cache();
    EXPECT_EQ(Draw(cache, "nowhere"), nullptr);
    EXPECT_EQ(cache.bytes(), 0u);
    for (const char* name : {"a", "b", "c"}) {
        cache.NextFrame();
        Draw(cache, name);
    }
    EXPECT_EQ(cache.pictures(), 3u);  // "nowhere" and the two most recent
    EXPECT_EQ(Draw(cache, "nowhere"), nullptr);
}

}  // namespace
}  // namespace meadow
