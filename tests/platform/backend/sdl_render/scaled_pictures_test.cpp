#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/sdl_render/scaled_pictures.h"
#include "platform/backend/sdl_render/texture_cache.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

using testing_support::TexturePixels;

// A software renderer's picture with detail and soft pixels, so a copy made another way shows.
TexturePtr ScaledTestPicture(SDL_Renderer* renderer, int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint32_t>((128 + (x + y) % 128) << 24 | (x * 7 % 256) << 16 | (y * 11 % 256) << 8 | 90);
    TexturePtr texture = PictureTexture(renderer, width, height, pixels.data(), width * 4);
    PrepareTexture(texture.get());
    return texture;
}

class ScaledPicturesTest : public ::testing::Test {
protected:
    // Stretched whole to width x height, as a quad copy asks; the pixels it gives.
    std::vector<std::uint32_t> Stretch(ScaledPictures& scaled, const std::string& name, SDL_Texture* texture, int width,
                                       int height) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        SDL_Rect from{};
        SDL_Texture* made = scaled.StretchedWhole({DrawSource::Sprite, &name}, texture, {0, 0, w, h}, width, height,
                                                  false, false, from);
        EXPECT_NE(made, nullptr) << name;
        EXPECT_EQ(from.x, 0);
        return TexturePixels(made, width, height);
    }

    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    TexturePtr big = ScaledTestPicture(renderer.get(), 120, 90);
    TexturePtr small = ScaledTestPicture(renderer.get(), 12, 10);
};

// Pictures at sizes not seen before share scratch textures: a small one takes the smallest free
// one that holds it, so a big one drawn in the same frame does not grow a second big scratch; and a
// small one asked for again is kept at its own size, not in the big room it was first made in. What
// is drawn is the same however it was kept.
TEST_F(ScaledPicturesTest, ASmallPictureNeitherTakesNorKeepsABigOnesRoom) {
    ScaledPictures scaled(renderer.get(), 64u << 20);
    constexpr std::size_t kBig = 100 * 80 * 4, kSmall = 8 * 6 * 4;
    // Frame 1: one of each, new: two scratches, a big and a small.
    Stretch(scaled, "big", big.get(), 100, 80);
    Stretch(scaled, "small", small.get(), 8, 6);
    scaled.EndFrame();
    EXPECT_EQ(scaled.scratches(), 2u);
    EXPECT_EQ(scaled.scratchBytes(), kBig + kSmall);
    // Frame 2: both at new sizes, the small one first.
    const auto smallOnce = Stretch(scaled, "small", small.get(), 7, 6);
    const auto bigOnce = Stretch(scaled, "big", big.get(), 101, 80);
    scaled.EndFrame();
    EXPECT_EQ(scaled.scratches(), 2u);
    EXPECT_LT(scaled.scratchBytes(), 2 * kBig) << "a second big scratch grown";
    EXPECT_EQ(scaled.bytes(), 0u);
    // Frame 3: a small picture alone at a new size takes what is free, the big scratch...
    Stretch(scaled, "small", small.get(), 9, 7);
    scaled.EndFrame();
    // ...and asked for again it is kept at its size.
    const auto smallKept = Stretch(scaled, "small", small.get(), 9, 7);
    scaled.EndFrame();
    EXPECT_EQ(scaled.bytes(), 9u * 7 * 4);
    // The same pixels as a fresh cache makes.
    ScaledPictures fresh(renderer.get(), 64u << 20);
    EXPECT_EQ(Stretch(fresh, "small", small.get(), 9, 7), smallKept);
    EXPECT_EQ(Stretch(fresh, "small", small.get(), 7, 6), smallOnce);
    EXPECT_EQ(Stretch(fresh, "big", big.get(), 101, 80), bigOnce);
}

// Over the budget, a picture drawn no more goes before the next one is made, not after it (both
// at once are the high-water mark), never one this frame drew; let go, it comes back the same when
// it is drawn again.
TEST_F(ScaledPicturesTest, WhatIsDrawnNoMoreGoesBeforeTheNextIsMade) {
    constexpr std::size_t kFirst = 60 * 40 * 4, kSecond = 50 * 50 * 4;
    ScaledPictures scaled(renderer.get(), kFirst + kSecond - 4);
    const auto first = Stretch(scaled, "big", big.get(), 60, 40);
    scaled.EndFrame();
    EXPECT_EQ(Stretch(scaled, "big", big.get(), 60, 40), first);  // asked for again: kept
    scaled.EndFrame();
    ASSERT_EQ(scaled.bytes(), kFirst);
    // In one frame the first drawn, then another made: the first stays.
    EXPECT_EQ(Stretch(scaled, "big", big.get(), 60, 40), first);
    Stretch(scaled, "small", small.get(), 49, 49);
    EXPECT_EQ(scaled.bytes(), kFirst);
    // Another comes later; the first is no longer drawn.
    scaled.EndFrame();
    Stretch(scaled, "small", small.get(), 50, 50);
    EXPECT_EQ(scaled.bytes(), 0u) << "the first still held while the second was made";
    scaled.EndFrame();
    Stretch(scaled, "small", small.get(), 50, 50);
    scaled.EndFrame();
    EXPECT_LT(scaled.bytes(), kFirst + kSecond);  // the second kept, in the scratch it was made in
    // The first again, made anew: the same pixels.
    EXPECT_EQ(Stretch(scaled, "big", big.get(), 60, 40), first);
    scaled.EndFrame();
    EXPECT_EQ(Stretch(scaled, "big", big.get(), 60, 40), first);
}

// A big picture seen for the first time is stretched a band of rows at a time, the same pixels as
// those rows of the whole, and nothing of it is held once the frame is over; asked for in the next
// frame it is made whole and kept; a small one never goes in bands.
TEST_F(ScaledPicturesTest, ABigPictureSeenOnceIsStretchedInBandsAndNotHeld) {
    constexpr int kW = 400, kH = 330;
    const std::string name = "big";
    const PictureKey key{DrawSource::Sprite, &name};
    const SDL_Rect piece{0, 0, 120, 90};
    ScaledPictures whole(renderer.get(), 64u << 20);
    for (const bool mirrorY : {false, true}) {
        SDL_Rect from{};
        // The reference: the whole, kept (asked for in two frames).
        whole.StretchedWhole(key, big.get(), piece, kW, kH, false, mirrorY, from);
        whole.EndFrame();
        const auto all = TexturePixels(whole.StretchedWhole(key, big.get(), piece, kW, kH, false, mirrorY, from), kW, kH);
        whole.EndFrame();
        ASSERT_EQ(all.size(), static_cast<std::size_t>(kW * kH));

        ScaledPictures scaled(renderer.get(), 64u << 20);
        ASSERT_TRUE(scaled.FirstSightInBands(key, big.get(), piece, kW, kH, false, mirrorY, {0, 0, kW, kH}));
        EXPECT_TRUE(scaled.FirstSightInBands(key, big.get(), piece, kW, kH, false, mirrorY, {0, 0, kW, kH})) << "again in its frame";
        for (int y = 0; y < kH; y += ScaledPictures::kBandRows) {
            const SDL_Rect band{30, y, 250, std::min(ScaledPictures::kBandRows, kH - y)};
            const auto got = TexturePixels(
                scaled.StretchedBand(key, big.get(), piece, kW, kH, false, mirrorY, band), band.w, band.h);
            ASSERT_EQ(got.size(), static_cast<std::size_t>(band.w * band.h));
            for (int row = 0; row < band.h; ++row)
                for (int x = 0; x < band.w; ++x)
                    ASSERT_EQ(got[static_cast<std::size_t>(row * band.w + x)],
                              all[static_cast<std::size_t>((y + row) * kW + band.x + x)])
                        << "mirrored " << mirrorY << " at " << band.x + x << ", " << y + row;
        }
        EXPECT_EQ(scaled.bytes(), 0u);
        EXPECT_EQ(scaled.scratchBytes(), 0u);
        scaled.EndFrame();
        scaled.EndFrame();
        EXPECT_EQ(scaled.bandBytes(), 0u) << "the band outlives the frame that drew from it";
        // The next frame asks for it whole (after a frame between, it would be a first sight again).
        ScaledPictures next(renderer.get(), 64u << 20);
        ASSERT_TRUE(next.FirstSightInBands(key, big.get(), piece, kW, kH, false, mirrorY, {0, 0, kW, kH}));
        next.EndFrame();
        // A small part of it in a later frame (a button pressed on it) is stretched alone again.
        EXPECT_TRUE(next.FirstSightInBands(key, big.get(), piece, kW, kH, false, mirrorY, {40, 30, 150, 100}));
        next.EndFrame();
        EXPECT_FALSE(next.FirstSightInBands(key, big.get(), piece, kW, kH, false, mirrorY, {0, 0, kW, kH}));
        EXPECT_EQ(TexturePixels(next.StretchedWhole(key, big.get(), piece, kW, kH, false, mirrorY, from), kW, kH), all);
        EXPECT_EQ(next.bytes(), static_cast<std::size_t>(kW * kH * 4)) << "not kept whole";
    }
    ScaledPictures scaled(renderer.get(), 64u << 20);
    EXPECT_FALSE(scaled.FirstSightInBands(key, big.get(), piece, 200, 150, false, false, {0, 0, 200, 150})) << "small enough to hold";
}

// A big picture changing size every frame (a panel growing in) is banded on its first frame only:
// its later sizes go into a scratch texture, as any new size does, and make no room; one that
// comes again after a frame without it is a first sight again.
TEST_F(ScaledPicturesTest, ABigPictureGrowingFrameByFrameIsBandedOnItsFirstFrameOnly) {
    const std::string name = "big";
    const PictureKey key{DrawSource::Sprite, &name};
    const SDL_Rect piece{0, 0, 120, 90};
    ScaledPictures scaled(renderer.get(), 64u << 20);
    EXPECT_TRUE(scaled.FirstSightInBands(key, big.get(), piece, 400, 330, false, false, {0, 0, 400, 330}));
    scaled.EndFrame();
    for (int grow = 1; grow <= 3; ++grow) {
        const int w = 400 + 10 * grow, h = 330 + 8 * grow;
        EXPECT_FALSE(scaled.FirstSightInBands(key, big.get(), piece, w, h, false, false, {0, 0, w, h})) << "frame " << grow;
        SDL_Rect from{};
        EXPECT_NE(scaled.StretchedWhole(key, big.get(), piece, w, h, false, false, from), nullptr);
        scaled.EndFrame();
    }
    scaled.EndFrame();  // a frame without it
    EXPECT_TRUE(scaled.FirstSightInBands(key, big.get(), piece, 500, 400, false, false, {0, 0, 500, 400}));
}

// A big picture's first sight makes the room its whole copy would take: copies the frames before
// drew and this one does not go, as they would for the copy itself; those this frame drew stay.
TEST_F(ScaledPicturesTest, ABigPicturesFirstSightMakesRoomForItsWhole) {
    constexpr int kW = 400, kH = 330;
    const std::string bigName = "big", oldName = "old", nowName = "now";
    constexpr std::size_t kOld = 60 * 40 * 4, kNow = 30 * 20 * 4;
    ScaledPictures scaled(renderer.get(), static_cast<std::size_t>(kW * kH * 4) + kNow);
    SDL_Rect from{};
    for (int frame = 0; frame < 2; ++frame) {  // asked for in two frames: kept
        scaled.StretchedWhole({DrawSource::Sprite, &oldName}, small.get(), {0, 0, 12, 10}, 60, 40, false, false, from);
        scaled.StretchedWhole({DrawSource::Sprite, &nowName}, small.get(), {0, 0, 12, 10}, 30, 20, false, false, from);
        scaled.EndFrame();
    }
    ASSERT_EQ(scaled.bytes(), kOld + kNow);
    scaled.StretchedWhole({DrawSource::Sprite, &nowName}, small.get(), {0, 0, 12, 10}, 30, 20, false, false, from);
    ASSERT_TRUE(scaled.FirstSightInBands({DrawSource::Sprite, &bigName}, big.get(), {0, 0, 120, 90}, kW, kH, false, false, {0, 0, kW, kH}));
    EXPECT_EQ(scaled.bytes(), kNow) << "the copy not drawn in this frame stays, or the one drawn went";
}

}  // namespace
}  // namespace meadow
