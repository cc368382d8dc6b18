/*
 * Checks the frame comparison on small drawn pictures whose differences are known to the pixel.
 * SquareFrame writes each picture into a temporary folder and returns its path, so a call can
 * stand directly as an argument of CompareFrames.
 */
#include "tests/tour/frame_compare.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "tests/platform/temp_folder.h"

namespace meadow::testing {
namespace {

// A grey frame with a red square, written as a PNG.
std::filesystem::path SquareFrame(const std::filesystem::path& file, int width, int squareX, bool withSquare) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, 96, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 128, 128, 128, 255));
    const SDL_Rect square{squareX, 16, 40, 40};
    if (withSquare) SDL_FillRect(s, &square, SDL_MapRGBA(s->format, 220, 30, 30, 255));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
}

TEST(FrameCompare, AnEdgeAPixelAwayIsTheSameAMissingShapeIsNot) {
    TempFolder folder;
    const auto frame = SquareFrame(folder / "a.png", 96, 20, true);
    // Column 20 is red in one frame and grey in the other, but each finds its own colour one pixel
    // away, so nothing differs.
    EXPECT_TRUE(CompareFrames(frame, SquareFrame(folder / "shifted.png", 96, 21, true)).same);

    const FrameDifference missing = CompareFrames(frame, SquareFrame(folder / "missing.png", 96, 20, false));
    EXPECT_FALSE(missing.same);
    // The region at (32, 32) holds 28 x 24 pixels of the square: 672 of 1024, or about 0.66.
    EXPECT_GT(missing.worstShare, 0.6);
    // The square covers (20..59, 16..55): the worst region lies inside it.
    EXPECT_GE(missing.worst.x + missing.worst.width, 20);
    EXPECT_LE(missing.worst.x, 59);
    EXPECT_TRUE(SaveFrameDiff(frame, folder / "missing.png", missing.worst, {}, folder / "diff.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "diff.png"));

    // Unequal sizes are reported before any pixel is compared.
    const FrameDifference resized = CompareFrames(frame, SquareFrame(folder / "wide.png", 128, 20, true));
    EXPECT_FALSE(resized.same);
    EXPECT_EQ(resized.why, "the frames are 96x96 and 128x96");
}

}  // namespace
}  // namespace meadow::testing
