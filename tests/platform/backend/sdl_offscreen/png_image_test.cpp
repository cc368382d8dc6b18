// A part of the canvas encoded as PNG reads back pixel for pixel, with its rows from the top.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/sdl_offscreen/png_image.h"
#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/io/resources.h"
#include "tests/platform/backend/support/test_assets.h"
#include "tests/platform/temp_folder.h"

namespace meadow {
namespace {

using testing_support::Quad;
using testing_support::TestAssetFolder;

// A canvas of four colour bands, a half-transparent one among them, and a diagonal stripe.
struct BandedCanvas {
    // Rows 0-14 are red, 15-29 green blended over the blue clear, 30-44 yellow, and 45-59 stay
    // blue.
    BandedCanvas() {
        DrawList list;
        list.targetSize = {80, 60};
        list.clear = true;
        list.clearColor = {0, 0, 1, 1};
        list.commands.push_back(Quad(DrawSource::Color, "", 0, 0, 80, 15, {1, 0, 0, 1}));
        list.commands.push_back(Quad(DrawSource::Color, "", 0, 15, 80, 15, {0, 1, 0, 0.5f}));
        list.commands.push_back(Quad(DrawSource::Color, "", 0, 30, 80, 15, {1, 1, 0, 1}));
        // Two pixels wide and one step right per row, so that a shifted, flipped or transposed
        // copy would not match.
        for (int i = 0; i < 60; ++i) list.commands.push_back(Quad(DrawSource::Color, "", i, i, 2, 1, {1, 1, 1, 1}));
        canvas.Draw({list});
    }
    // Members are built in this order and each needs those above it: the resources read the
    // folder, the canvas takes resources and fonts.
    TestAssetFolder folder;
    Resources resources{folder.root()};
    TtfFonts fonts{FindAndika({})};
    SoftwareCanvas canvas{80, 60, AssetsOf(resources), fonts};
};

// The unnamed stream is closed before ReadPng opens the file; an unreadable picture comes back as
// an empty optional.
std::optional<RgbaImage> PngRoundTrip(const std::string& png, const testing::TempFolder& temp) {
    const auto file = temp / "part.png";
    std::ofstream(file, std::ios::binary) << png;
    return ReadPng(file);
}

TEST(PngImage, APartOfTheCanvasReadsBackPixelForPixel) {
    BandedCanvas banded;
    testing::TempFolder temp;
    // Canvas columns 10-59 and rows 5-54: an offset that differs in x and y, reaching into all
    // four bands.
    const SDL_Rect area{10, 5, 50, 50};
    const auto png = banded.canvas.PngOf(area);
    ASSERT_TRUE(png);
    const auto image = PngRoundTrip(*png, temp);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 50);
    ASSERT_EQ(image->height, 50);
    // Counted rather than checked one by one, so a failure reports one number, not up to 2500
    // messages.
    int different = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const Rgba shown = banded.canvas.Pixel(area.x + x, area.y + y);
            const std::uint8_t* saved = image->At(x, y);
            different += saved[0] != shown.r || saved[1] != shown.g || saved[2] != shown.b || saved[3] != shown.a;
        }
    EXPECT_EQ(different, 0);
    // The top row is the red band's, the bottom row the clear colour's.
    EXPECT_EQ(image->At(0, 0)[0], 255);
    // Image row 49 is canvas row 54, below the yellow band; the stripe is at columns 54-55 there,
    // far from column 10.
    EXPECT_EQ(image->At(0, 49)[2], 255);
}

TEST(PngImage, AnAreaIsClippedToTheCanvasAndAnEmptyOneGivesNothing) {
    BandedCanvas banded;
    testing::TempFolder temp;
    // From (60, 50) only 80 - 60 = 20 columns and 60 - 50 = 10 rows are left on the canvas.
    const auto png = banded.canvas.PngOf({60, 50, 100, 100});
    ASSERT_TRUE(png);
    const auto image = PngRoundTrip(*png, temp);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 20);
    EXPECT_EQ(image->height, 10);
    // Starts at column 90, past the 80 wide canvas, so clipping leaves nothing; the next area has
    // no width to begin with.
    EXPECT_FALSE(banded.canvas.PngOf({90, 10, 10, 10}));
    EXPECT_FALSE(banded.canvas.PngOf({10, 10, 0, 10}));
}

TEST(PngImage, AFileThatIsNoPictureReadsAsNothing) {
    testing::TempFolder temp;
    // A file that exists but does not decode, then one that does not exist: both must give an
    // empty result.
    std::ofstream(temp / "not.png") << "not a picture";
    EXPECT_FALSE(ReadPng(temp / "not.png"));
    EXPECT_FALSE(ReadPng(temp / "missing.png"));
}

}  // namespace
}  // namespace meadow
