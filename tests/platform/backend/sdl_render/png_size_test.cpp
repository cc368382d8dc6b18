/*
 * Sizes come from a sprite written as PNG; a sound, a cut-off file and a missing path must each
 * give an empty optional.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/sdl_render/png_size.h"
#include "tests/platform/backend/support/test_assets.h"

namespace meadow {
namespace {

TEST(PngSize, ReadsTheSizeFromTheHeaderAndRefusesOtherFiles) {
    testing_support::TestAssetFolder folder;
    // The sides differ, so width and height swapped would fail.
    const auto png = folder.AddSprite("wide", 7, 5, {1, 2, 3, 255});
    const auto size = PngSize(png);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->x, 7);
    EXPECT_EQ(size->y, 5);

    const auto wav = folder.AddWav("Sounds/tap", 0.1);
    EXPECT_FALSE(PngSize(wav).has_value());
    // Four bytes, half the PNG signature: the file ends before any size.
    std::ofstream(folder.root() / "short.png") << "\x89PNG";
    EXPECT_FALSE(PngSize(folder.root() / "short.png").has_value());
    EXPECT_FALSE(PngSize(folder.root() / "absent.png").has_value());
}

}  // namespace
}  // namespace meadow
