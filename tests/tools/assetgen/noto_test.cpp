/*
 * Looks icons up in the real icon set and draws SVG text on a cairo canvas, reading the pixels
 * back from memory.
 */
#include "tools/assetgen/noto.h"

#include <gtest/gtest.h>

#include "tests/tools/assetgen/plan_fixture.h"
#include "tools/assetgen/canvas.h"

namespace meadow::assetgen {
namespace {

TEST(NotoTest, AnAliasDrawsItsParentAndUnknownNamesThrow) {
    const NotoLibrary& icons = testing::Icons();
    EXPECT_EQ(icons.Svg("adult"), icons.Svg("person"));
    EXPECT_FALSE(icons.Has("no-such-icon"));
    EXPECT_THROW(icons.Svg("no-such-icon"), std::runtime_error);
}

TEST(NotoTest, RenderedIconFillsItsBoxAndLeavesTheRestClear) {
    const Canvas canvas(64, 64);
    RenderSvg(canvas.cr(), testing::Icons().Svg("red-apple"), 0, 0, 32, 32);
    // Cairo may hold back drawing, so the surface must be flushed before its bytes are read
    // directly.
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // Rows are stride bytes apart and a pixel takes four bytes, with alpha in the fourth.
    auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };
    EXPECT_GT(alpha(16, 18), 200);  // the middle of the apple
    // Samples rows 34 to 59 across the full width, below the box that ends at 32.
    for (int y = 34; y < 64; y += 5)
        for (int x = 0; x < 64; x += 5) EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
}

TEST(NotoTest, BrokenSvgIsReportedNotDrawn) {
    const Canvas canvas(8, 8);
    EXPECT_THROW(RenderSvg(canvas.cr(), "<svg", 0, 0, 8, 8), std::runtime_error);
}

}  // namespace
}  // namespace meadow::assetgen
