// The crayon: strokes follow the finger inside the writing area only, never repeat a point, keep
// the colour they began with, and go with the eraser.

#include <gtest/gtest.h>

#include "frame/settings.h"
#include "frame/sort_layer_scripts.h"
#include "platform/render/line_renderer.h"
#include "tracing_scene.h"

namespace meadow::testing {
namespace {

// Each test builds its own scene, so no stroke or chosen colour carries over. The one frame run
// here gives the scene its start before the first press.
struct CrayonScene {
    CrayonScene() : d({.registerScenes = RegisterTracingScene({}), .scene = kTracingScene}), tracing(d) {
        d.Frames(1);
    }
    // A stroke marked for destruction stays among the children of "Lines" for a while, so it is
    // skipped here. The order is that of the children, and the pointers belong to the scene: do
    // not keep them past an erase.
    std::vector<LineRenderer*> Strokes() {
        std::vector<LineRenderer*> lines;
        for (const auto& child : d.Find("Lines")->children())
            if (!child->destroyRequested()) lines.push_back(child->GetComponent<LineRenderer>());
        return lines;
    }
    // Declared before tracing, which is built from it: members are initialised in declaration
    // order, whatever the initialiser list says.
    Driver d;
    Tracing tracing;
};

TEST(Crayon, APressInsideStartsAStrokeThatFollowsTheFinger) {
    CrayonScene scene;
    Driver& d = scene.d;
    EXPECT_FALSE(d.IsActive("EraserButton"));
    // The press gives the first point and each of the two moves another, which makes the three
    // counted below.
    d.Press({-100, 0});
    d.Move({-50, 20});
    d.Move({0, 40});
    d.Release();
    d.Frames(1);
    const auto strokes = scene.Strokes();
    ASSERT_EQ(strokes.size(), 1u);
    LineRenderer& line = *strokes[0];
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_FALSE(line.useWorldSpace);
    EXPECT_FLOAT_EQ(line.startWidth, 0.14f);
    EXPECT_FLOAT_EQ(line.endWidth, 0.14f);
    EXPECT_EQ(line.startColor, DrawLine::kYellow) << "yellow from the start";
    EXPECT_EQ(line.sortingLayerName, "foreground");
    EXPECT_EQ(line.sortingOrder, 10);
    EXPECT_NE(line.gameObject().GetComponent<LineRendererSortLayerScript>(), nullptr);
    const Vec3 at = line.transform().localPosition();
    EXPECT_EQ(at, (Vec3{0, 0, -2000}));
    // A world unit is 360 UI units: the last point is the pointer's world point at depth 0.
    const Vec3 last = line.GetPosition(2);
    // The pointer ended 40 UI units above the centre, and 40 / 360 is about 0.111 world units.
    EXPECT_NEAR(last.x, 0, 1e-4);
    EXPECT_NEAR(last.y, 40.0f / 360, 1e-4);
    EXPECT_EQ(last.z, 0);
    EXPECT_TRUE(d.IsActive("EraserButton"));
}

TEST(Crayon, HoldingStillAddsNoPoint) {
    CrayonScene scene;
    Driver& d = scene.d;
    d.Press({0, 0});
    d.Frames(10);
    // The move to 20 adds the second point. The move back to 0 meets the first point again, so a
    // check against the last point alone would let a third one in.
    d.Move({20, 0});
    d.Move({0, 0});
    d.Frames(5);
    d.Release();
    EXPECT_EQ(scene.Strokes()[0]->positionCount(), 2) << "coming back to a point of the stroke adds nothing";
    EXPECT_EQ(scene.tracing.drawLine.pointsList.size(), 2u);
}

TEST(Crayon, APressOutsideDrawsNothingEvenWhenTheFingerMovesIn) {
    CrayonScene scene;
    Driver& d = scene.d;
    // x -320 lies left of the area's edge at -300, while both moves land inside it. It is the
    // place of the press that decides whether a stroke begins.
    d.Press({-320, 0});
    d.Move({-200, 0});
    d.Move({0, 0});
    d.Release();
    EXPECT_TRUE(scene.Strokes().empty());
    EXPECT_FALSE(scene.tracing.drawLine.isMousePressed);
}

TEST(Crayon, LeavingTheAreaEndsTheStrokeAndANewPressStartsAnother) {
    CrayonScene scene;
    Driver& d = scene.d;
    // 200 and 290 are inside the edge at 300 and give two points. 320 ends the stroke, so 250 and
    // 200 add nothing although they are inside again.
    d.Press({200, 0});
    d.Move({290, 0});
    d.Move({320, 0});
    d.Move({250, 10});
    d.Move({200, 20});
    d.Release();
    ASSERT_EQ(scene.Strokes().size(), 1u);
    EXPECT_EQ(scene.Strokes()[0]->positionCount(), 2) << "nothing after leaving, not even on coming back";
    d.Press({200, 20});
    d.Move({210, 30});
    d.Release();
    EXPECT_EQ(scene.Strokes().size(), 2u);
}

// A point measured from the middle of the screen, with the answer expected of IsOutOfBound.
struct Bound {
    Vec2 ui;
    bool outside;
};

class AreaBounds : public ::testing::TestWithParam<Bound> {};

// The area is the right half of the panel (600 units from the crayon's origin at x -300) and 96 % of
// its height: y within 0.48 of the panel's 416.7, that is 200, around the origin.
TEST_P(AreaBounds, TheRightHalfOfThePanelAndNinetySixPercentOfItsHeight) {
    CrayonScene scene;
    const Bound& bound = GetParam();
    // IsOutOfBound takes screen coordinates, so the offset is added to the centre: {-300, 0}
    // becomes (340, 360).
    const Vec2 screen{640 + bound.ui.x, 360 + bound.ui.y};
    EXPECT_EQ(scene.tracing.drawLine.IsOutOfBound(screen), bound.outside) << bound.ui.x << ", " << bound.ui.y;
}

// The side edges belong to the area: 300 is in and 301 is out. Above and below, 0.48 x 416.7 gives
// 200.02, so 199 and 202 stand clear of the rounding on either side.
INSTANTIATE_TEST_SUITE_P(Points, AreaBounds,
                         ::testing::Values(Bound{{-300, 0}, false}, Bound{{-301, 0}, true}, Bound{{300, 0}, false},
                                           Bound{{301, 0}, true}, Bound{{0, 199}, false}, Bound{{0, 202}, true},
                                           Bound{{0, -199}, false}, Bound{{0, -202}, true}));

TEST(Crayon, ANewColourAppliesToLaterStrokesOnly) {
    CrayonScene scene;
    Driver& d = scene.d;
    d.Press({-100, 0});
    d.Move({-80, 0});
    d.Release();
    ASSERT_TRUE(d.Tap("CrayonsFree/RedCrayon")) << d.lastError();
    d.Press({0, 0});
    d.Move({30, 0});
    d.Release();
    // The older stroke comes first, so index 0 was drawn before the tap on the red crayon. The
    // count of two also shows that the tap itself drew nothing.
    const auto strokes = scene.Strokes();
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0]->startColor, DrawLine::kYellow);
    EXPECT_EQ(strokes[1]->startColor, DrawLine::kRed);
    EXPECT_EQ(strokes[1]->endColor, DrawLine::kRed);
}

TEST(Crayon, TheChosenCrayonIsEnlargedAndTheOthersAreNot) {
    CrayonScene scene;
    Driver& d = scene.d;
    // At the start the yellow crayons were chosen in turn, so the last one of the list is enlarged.
    EXPECT_EQ(*d.LocalScale("CrayonsFree/YellowCrayon"), DrawLine::kChosenCrayonScale);
    // Both groups have a crayon of this name, so the paths must name the group.
    EXPECT_EQ(*d.LocalScale("CrayonsPro/YellowCrayon"), (Vec3{1, 1, 1}));
    ASSERT_TRUE(d.Tap("CrayonsFree/BlueCrayon"));
    EXPECT_EQ(scene.tracing.drawLine.ColorSelected, DrawLine::kBlue);
    EXPECT_TRUE(d.Heard("Sounds/onec/ButtonTap", d.Now() - 0.1));
    for (const char* crayon : {"CrayonsFree/RedCrayon", "CrayonsFree/YellowCrayon", "CrayonsPro/RedCrayon",
                               "CrayonsPro/YellowCrayon", "CrayonsPro/BlueCrayon"})
        EXPECT_EQ(*d.LocalScale(crayon), (Vec3{1, 1, 1})) << crayon;
    EXPECT_EQ(*d.LocalScale("CrayonsFree/BlueCrayon"), DrawLine::kChosenCrayonScale);
}

TEST(Crayon, NothingIsDrawnWhileDrawingIsOffOrThePraiseIsOn) {
    CrayonScene scene;
    Driver& d = scene.d;
    // The two flags are tried one at a time: drawing is allowed again before the praise flag is
    // set, so each must stop the stroke by itself.
    scene.tracing.screen.isDrawEnable = false;
    d.Press({0, 0});
    d.Move({20, 0});
    d.Release();
    scene.tracing.screen.isDrawEnable = true;
    scene.tracing.screen.isRadyToShowActionScreen = true;
    d.Press({0, 0});
    d.Move({20, 0});
    d.Release();
    EXPECT_TRUE(scene.Strokes().empty());
}

TEST(Eraser, TakesEveryStrokeAwayAndHidesItselfAndReplay) {
    CrayonScene scene;
    Driver& d = scene.d;
    for (float y : {-50.0f, 0.0f, 50.0f}) {
        d.Press({0, y});
        d.Move({40, y});
        d.Release();
    }
    // Shown by hand, because nothing drawn here brings it up and the eraser must be seen to hide
    // it.
    d.Find("ReplayButton")->SetActive(true);
    ASSERT_EQ(scene.Strokes().size(), 3u);
    ASSERT_TRUE(d.Tap("EraserButton"));
    // Strokes() already leaves out strokes marked for destruction, but the check on children()
    // needs them really gone, which takes this frame.
    d.Frames(1);
    EXPECT_TRUE(scene.Strokes().empty());
    EXPECT_TRUE(d.Find("Lines")->children().empty());
    EXPECT_FALSE(d.IsActive("EraserButton"));
    EXPECT_FALSE(d.IsActive("ReplayButton"));
    EXPECT_TRUE(scene.tracing.drawLine.lineRendererList.empty());
}

}  // namespace
}  // namespace meadow::testing
