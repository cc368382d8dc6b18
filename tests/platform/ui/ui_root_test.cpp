/*
 * Checks how the UI root maps its own units to screen pixels. Most cases set a screen size on the
 * fixture's world, step once so the root takes it up, then read back scale, conversions, a
 * widget's centre or the camera's view of the corners. The last case uses a bare world instead, to
 * cover an object with no UI camera.
 */
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace meadow {
namespace {

class UIRootTest : public testing::UITest {};

struct RootCase {
    Vec2 screen;
    float activeHeight;
};

TEST_F(UIRootTest, ScaleMakesTheScreen720UnitsHighAndAtLeast960Wide) {
    // A wide enough screen gives 720 units. 800 x 800 would then be only 720 wide, so the height
    // grows to 960; 720 x 1280 needs 960 * 1280 / 720 = 1706.667.
    const RootCase cases[] = {{{1280, 720}, 720}, {{1920, 1080}, 720}, {{1024, 768}, 720},
                              {{800, 800}, 960},  {{720, 1280}, 1706.667f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        world.SetScreenSize(c.screen);
        Step();
        EXPECT_NEAR(root.activeHeight(), c.activeHeight, 1e-2);
        // The UI is always 2 world units high, which fits a camera whose orthographic size, half
        // its view height, is 1.
        EXPECT_NEAR(root.transform().localScale().x, 2 / c.activeHeight, 1e-7);
        EXPECT_GE(root.size().x, 960 - 1e-3);
        EXPECT_NEAR(root.pixelsPerUnit(), c.screen.y / c.activeHeight, 1e-4);
    }
}

TEST_F(UIRootTest, UnitsAndPixelsConvertBothWays) {
    world.SetScreenSize({1920, 1080});  // 1.5 pixels per unit
    Step();
    EXPECT_EQ(root.UnitsToPixels({100, 40}), (Vec2{150, 60}));
    EXPECT_EQ(root.PixelsToUnits({150, 60}), (Vec2{100, 40}));
}

TEST_F(UIRootTest, ScreenCentreOfAWidgetIsTheMiddleOfItsRectangle) {
    world.SetScreenSize({1920, 1080});
    Widget& w = Add("w");
    w.pivot = Pivot::BottomLeft;
    w.SetDimensions(100, 40);
    // The pivot is the bottom left corner, so the centre lies half the size further: 200 + 50 and
    // -100 + 20.
    w.transform().SetLocalPosition({200, -100, 0});
    Step();
    // Centre at (250, -80) units from the middle of the screen, 1.5 pixels per unit.
    const auto centre = ScreenCenterOf(w.gameObject());
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 960 + 375, 1e-2);
    EXPECT_NEAR(centre->y, 540 - 120, 1e-2);
}

TEST_F(UIRootTest, StandardRootCameraSeesExactlyTheUI) {
    ASSERT_NE(root.camera(), nullptr);
    EXPECT_EQ(root.camera()->orthographicSize, 1);
    EXPECT_TRUE(root.camera()->RendersLayer(kUILayer));
    world.SetScreenSize({1024, 768});
    Step();
    // The top right corner of the UI lands on the top right pixel.
    Vec3 corners[4];
    root.GetWorldCorners(corners);
    const Vec3 topRight = root.camera()->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(topRight.x, 1024, 1e-2);
    EXPECT_NEAR(topRight.y, 768, 1e-2);
}

TEST(UIRootWithoutCamera, ScreenCentreIsUnknown) {
    World world;
    GameObject& o = world.CreateObject("lonely");
    EXPECT_FALSE(ScreenCenterOf(o).has_value());
}

}  // namespace
}  // namespace meadow
