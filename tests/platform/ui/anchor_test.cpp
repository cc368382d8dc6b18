/*
 * Checks where anchored widgets end up after a layout, and that they follow when the screen, their
 * target or their offsets change. Tests set anchors on widgets under the shared root, call Step()
 * to run the layout, then compare rects. Expected numbers are in UI units with the origin at the
 * centre of the root, so a 1280 x 720 root spans -640 to 640 and -360 to 360.
 */
#include <gtest/gtest.h>

#include "platform/ui/panel.h"
#include "platform/ui/tap_handler.h"
#include "ui_test_support.h"

namespace meadow {
namespace {

class AnchorTest : public testing::UITest {
protected:
    // left, bottom, right, top of a widget in its parent's units
    static Rect Edges(const Widget& w) {
        // The local rect is relative to the widget's own origin, so adding the local position
        // moves it into the parent's units. The result holds the left and bottom edges, then the
        // width and height; scale is not counted.
        const Vec3 p = w.transform().localPosition();
        const Rect r = w.localRect();
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
    static void ExpectRect(const Rect& actual, Rect expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-2);
        EXPECT_NEAR(actual.y, expected.y, 1e-2);
        EXPECT_NEAR(actual.width, expected.width, 1e-2);
        EXPECT_NEAR(actual.height, expected.height, 1e-2);
    }
};

// A screen size in pixels and the size the root should take for it in UI units.
struct ScreenCase {
    Vec2 pixels;
    Vec2 uiSize;
};

TEST_F(AnchorTest, BarAlongTheBottomFollowsTheScreenShape) {
    Widget& bar = Add("bar");
    // Each side sits at a fraction of its target, 0 for left or bottom and 1 for right or top,
    // plus an offset in units. On a 1280 x 720 root this puts the left side at -640 + 20 = -620
    // and the right at 640 - 20 = 620.
    bar.SetAnchor(Side::Left, &root.gameObject(), 0, 20);
    bar.SetAnchor(Side::Right, &root.gameObject(), 1, -20);
    bar.SetAnchor(Side::Bottom, &root.gameObject(), 0, 10);
    bar.SetAnchor(Side::Top, &root.gameObject(), 0, 110);
    const ScreenCase cases[] = {
        {{1280, 720}, {1280, 720}},   // 16:9
        {{1024, 768}, {960, 720}},    // 4:3, exactly the narrowest that stays 720 high
        {{768, 1024}, {960, 1280}},   // portrait: 960 wide, taller than 720
        {{2560, 1080}, {1706.67f, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels.x);
        world.SetScreenSize(c.pixels);
        Step();
        EXPECT_NEAR(root.size().x, c.uiSize.x, 1e-2);
        EXPECT_NEAR(root.size().y, c.uiSize.y, 1e-2);
        ExpectRect(Edges(bar), {-c.uiSize.x / 2 + 20, -c.uiSize.y / 2 + 10, c.uiSize.x - 40, 100});
    }
}

TEST_F(AnchorTest, RectAnchoredToAnotherIsPlacedAfterItsTargetWhateverTheOrder) {
    Widget& follower = Add("follower");  // made first, so listed first
    Widget& leader = Add("leader");
    leader.SetAnchor(Side::Right, &root.gameObject(), 1, -100);
    leader.SetAnchor(Side::Left, &root.gameObject(), 1, -300);
    follower.SetAnchor(Side::Left, &leader.gameObject(), 0, 0);
    follower.SetAnchor(Side::Right, &leader.gameObject(), 1, 0);
    follower.SetAnchor(Side::Top, &leader.gameObject(), 0, -10);  // hangs below the leader
    follower.SetAnchor(Side::Bottom, &leader.gameObject(), 0, -60);
    world.SetScreenSize({1024, 768});
    Step();  // one frame is enough, after the screen changed
    // This screen makes the root 960 wide, so its right edge is at 480 and the leader spans 180 to
    // 380. Its top and bottom are free and keep the height of 100 around 0.
    ExpectRect(Edges(leader), {480 - 300, -50, 200, 100});
    // Top is -50 - 10 = -60 and bottom is -50 - 60 = -110, which leaves a height of 50. A follower
    // placed before its leader would still show the old screen's position.
    ExpectRect(Edges(follower), {180, -50 - 60, 200, 50});
}

TEST_F(AnchorTest, RelativeAnchorsPlaceAMarkerAlongItsTarget) {
    Widget& strip = Add("strip");
    strip.SetDimensions(600, 100);
    strip.transform().SetLocalPosition({100, 0, 0});
    Widget& marker = Add("marker");
    marker.SetDimensions(40, 20);
    for (float relative : {0.17f, 0.5f, 0.83f}) {
        marker.SetAnchor(Side::Left, &strip.gameObject(), relative, -20);
        marker.SetAnchor(Side::Right, &strip.gameObject(), relative, 20);
        Step();
        // The strip's left edge is at 100 - 300 = -200, so 0.17 puts the marker's centre at -200 +
        // 102 = -98; the offsets of -20 and 20 give it its width.
        EXPECT_NEAR(marker.transform().localPosition().x, 100 - 300 + 600 * relative, 1e-2);
        EXPECT_NEAR(marker.width(), 40, 1e-3);
        EXPECT_NEAR(marker.height(), 20, 1e-3);  // the free sides keep their size
    }
}

TEST_F(AnchorTest, OffsetsChangedLaterTakeEffectInTheNextLayout) {
    GameObject& parentObject = root.gameObject().AddChild("parent");
    Widget& logo = Add("logo", &parentObject);
    logo.SetAnchor(root.gameObject());
    // Offsets are written straight to the fields after SetAnchor, so the layout has to read them
    // afresh rather than rely on the call.
    logo.bottomAnchor.absolute = -110;
    logo.topAnchor.absolute = 0;
    Step();
    ExpectRect(Edges(logo), {-640, -360 - 110, 1280, 720 + 110});
}

TEST_F(AnchorTest, PanelRegionFollowsItsAnchors) {
    GameObject& panelObject = root.gameObject().AddChild("area");
    auto* panel = panelObject.AddComponent<Panel>();
    panel->clipping = true;
    // Offsets go left, bottom, right, top: 40 up from the bottom and 100 down from the top leave
    // 720 - 140 = 580.
    panel->SetAnchor(root.gameObject(), 0, 40, 0, -100);
    Step();
    const Rect r = panel->localRect();
    ExpectRect(r, {-640, -320, 1280, 580});
    world.SetScreenSize({768, 1024});
    Step();
    ExpectRect(panel->localRect(), {-480, -640 + 40, 960, 1280 - 140});
}

TEST_F(AnchorTest, AnchoredButtonColliderFollowsItsSize) {
    Widget& button = Add("button");
    button.autoResizeCollider = true;
    ResizeCollider(button);
    button.SetAnchor(Side::Left, &root.gameObject(), 1, -200);
    button.SetAnchor(Side::Right, &root.gameObject(), 1, 0);
    button.SetAnchor(Side::Bottom, &root.gameObject(), 1, -200);
    button.SetAnchor(Side::Top, &root.gameObject(), 1, 0);
    int taps = 0;
    Bind(button.gameObject(), [&](GameObject&) { ++taps; });
    Step();
    // The button covers 1080 to 1280 by 520 to 720, so this point is 10 pixels inside its lower
    // left corner. A collider left at the widget's initial size around the button's centre would
    // miss it.
    Tap({1280 - 190, 720 - 190});  // near the top right corner of the screen
    EXPECT_EQ(taps, 1);
    world.SetScreenSize({1024, 768});
    Step();
    Tap({1024 - 190, 768 - 190});
    EXPECT_EQ(taps, 2);
}

TEST_F(AnchorTest, ClearedAnchorsLeaveTheRectWhereItWas) {
    Widget& w = Add("w");
    w.SetAnchor(root.gameObject(), 10, 10, -10, -10);
    Step();
    w.ClearAnchors();
    world.SetScreenSize({1024, 768});
    Step();
    // Still the rect worked out for the 1280 x 720 root, though the root is now 960 wide.
    ExpectRect(Edges(w), {-630, -350, 1260, 700});
}

}  // namespace
}  // namespace meadow
