// The blackboard as a child draws on it: the chalk and width chosen at the start and by the
// buttons, strokes that follow the finger inside the drawing area only, the play button's look,
// the dot and the close-up that follow the finger, and the exit panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/settings.h"
#include "frame/sort_layer_scripts.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_widget.h"
#include "tests/alphabet/games/blackboard_driver.h"

namespace meadow::testing {
namespace {

using Chalk = BlackBoardDrawLine;

::testing::AssertionResult SamePlace(Vec3 seen, Vec3 expected) {
    // Compares by the largest difference on one axis, so a single axis off by 0.001 or more is
    // enough to fail. Returning an AssertionResult lets EXPECT_TRUE print both positions instead
    // of just "false".
    const float far = std::max({std::abs(seen.x - expected.x), std::abs(seen.y - expected.y), std::abs(seen.z - expected.z)});
    if (far < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << seen.x << ", " << seen.y << ", " << seen.z << ") is not (" << expected.x
                                         << ", " << expected.y << ", " << expected.z << ")";
}

// Pins the state before the first touch, which the other tests take for granted: a stroke drawn
// with no button tapped is yellow and 0.04 wide.
TEST(BlackBoardOpening, YellowAndTwiceTheWidthAreChosenAndNothingIsToPlay) {
    BlackBoard board;
    Driver& d = board.d;
    EXPECT_EQ(board.chalk.ColorSelected, Chalk::kYellow);
    // The base width is 0.02, and Size2 doubles it.
    EXPECT_FLOAT_EQ(board.chalk.SizeSelected, 0.04f);
    EXPECT_EQ(*d.LocalScale("YellowChalk"), Chalk::kChosenScale);
    EXPECT_EQ(*d.LocalScale("Size2Button"), Chalk::kChosenScale);
    for (const char* other : {"RedChalk", "BlueChalk", "PurpleChalk", "OrangeChalk", "GreenChalk", "Size1Button",
                              "Size3Button", "Size6Button"})
        EXPECT_EQ(*d.LocalScale(other), (Vec3{1, 1, 1})) << other;
    // The play button shows only while a stroke is being drawn or once one is recorded, and here
    // there is neither.
    EXPECT_FALSE(d.IsActive("PlayButton"));
    EXPECT_EQ(d.Text("LoopButton"), "Loop OFF");
    EXPECT_TRUE(board.screen.isDrawEnable);
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
    EXPECT_NE(d.Find("LoopBGSoundManager"), nullptr);
    EXPECT_EQ(d.Find("BackGround")->GetComponent<TextureWidget>()->shader, "Unlit/Transparent Colored");
    EXPECT_FALSE(d.IsActive("MiniMap"));
    EXPECT_FALSE(d.IsActive("DotIndicator"));
    EXPECT_FALSE(d.IsActive("Exit_Panel_p3"));
    // Start-up makes no sound of its own; only taps do.
    EXPECT_FALSE(d.Heard(kTapClip, 0));
}

struct ChalkCase {
    const char* button;
    Color color;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its button
// name instead of the raw bytes of the struct.
void PrintTo(const ChalkCase& c, std::ostream* out) { *out << c.button; }

// The fixture holds nothing. Each case builds its own BlackBoard in the test body and so starts
// again from the yellow chalk.
class ChalkButtons : public ::testing::TestWithParam<ChalkCase> {};

TEST_P(ChalkButtons, ChooseTheirColourAndAreTheOneEnlarged) {
    BlackBoard board;
    const ChalkCase& c = GetParam();
    // TapOrFail asserts inside a helper, and a fatal assertion returns only from the function it
    // is in. After a failed tap the checks below still run.
    board.TapOrFail(c.button);
    EXPECT_EQ(board.chalk.ColorSelected, c.color);
    // The second argument is the time to listen from. A tenth of a second back takes in the tap
    // just made.
    EXPECT_TRUE(board.d.Heard(kTapClip, board.d.Now() - 0.1));
    for (const char* chalk : {"RedChalk", "YellowChalk", "BlueChalk", "PurpleChalk", "OrangeChalk", "GreenChalk"})
        EXPECT_EQ(*board.d.LocalScale(chalk), (std::string(chalk) == c.button ? Chalk::kChosenScale : Vec3{1, 1, 1}))
            << chalk;
    // The selected colour alone would not show that it reaches the board, so a stroke is drawn and
    // its line inspected. Strokes() is in drawing order, which makes back() the newest.
    board.Stroke({0, 0}, {60, 20});
    EXPECT_EQ(board.Strokes().back()->startColor, c.color);
    EXPECT_EQ(board.Strokes().back()->endColor, c.color);
}

// The yellow case taps the chalk that is already chosen at the start, so it also shows that
// choosing it again leaves it enlarged.
INSTANTIATE_TEST_SUITE_P(Six, ChalkButtons,
                         ::testing::Values(ChalkCase{"RedChalk", {1, 0, 0, 1}}, ChalkCase{"YellowChalk", {1, 1, 0, 1}},
                                           ChalkCase{"BlueChalk", {0, 0, 1, 1}}, ChalkCase{"PurpleChalk", {1, 0, 1, 1}},
                                           ChalkCase{"OrangeChalk", {1, 0.5f, 0, 1}},
                                           ChalkCase{"GreenChalk", {0, 1, 0, 1}}));

// All six factors run on one board, so each tap must also shrink the button enlarged by the tap
// before. Factor 3, for example, gives 0.02 * 3 = 0.06.
TEST(SizeButtons, EachIsItsFactorTimesTheBaseWidth) {
    BlackBoard board;
    for (int factor = 1; factor <= 6; ++factor) {
        const std::string button = "Size" + std::to_string(factor) + "Button";
        board.TapOrFail(button);
        EXPECT_FLOAT_EQ(board.chalk.SizeSelected, 0.02f * static_cast<float>(factor)) << button;
        for (int other = 1; other <= 6; ++other) {
            const std::string name = "Size" + std::to_string(other) + "Button";
            EXPECT_EQ(*board.d.LocalScale(name), (other == factor ? Chalk::kChosenScale : Vec3{1, 1, 1})) << name;
        }
        // Each round draws over the same place and leaves the earlier lines on the board, so only
        // the last line belongs to this factor.
        board.Stroke({0, 0}, {60, 20});
        EXPECT_FLOAT_EQ(board.Strokes().back()->startWidth, 0.02f * static_cast<float>(factor));
        EXPECT_FLOAT_EQ(board.Strokes().back()->endWidth, 0.02f * static_cast<float>(factor));
    }
}

TEST(Drawing, AStrokeFollowsTheFingerAndIsRecordedWhenItLifts) {
    BlackBoard board;
    Driver& d = board.d;
    d.Press({-100, 0});
    d.Move({-50, 20});
    EXPECT_TRUE(board.chalk.isMousePressed);
    // The line on the board grows during the drag, but the recording receives the whole stroke at
    // once, when it ends.
    EXPECT_TRUE(board.chalk.arrOfPosList.empty()) << "recorded only when it ends";
    d.Move({0, 40});
    d.Move({0, 40});  // held still: no new point
    d.Release();
    // This has to be fatal: the next line indexes the first stroke, which an empty board would not
    // have.
    ASSERT_EQ(board.Strokes().size(), 1u);
    LineRenderer& line = *board.Strokes()[0];
    // The press gives the first point, the moves to (-50, 20) and (0, 40) the other two, and the
    // repeated (0, 40) adds none.
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_FALSE(line.useWorldSpace);
    EXPECT_EQ(line.sortingLayerName, "foreground");
    EXPECT_EQ(line.sortingOrder, 10);
    EXPECT_NE(line.gameObject().GetComponent<LineRendererSortLayerScript>(), nullptr);
    // The points are local to the line object, so an offset here would shift the whole stroke away
    // from the finger.
    EXPECT_EQ(line.transform().localPosition(), (Vec3{0, 0, 0}));
    // A world unit is 360 UI units; points are at depth 0.
    EXPECT_NEAR(line.GetPosition(2).x, 0, 1e-4);
    // 40 / 360 is about 0.111. The point is measured from the screen's centre, not from the
    // board's, which is 10 units higher.
    EXPECT_NEAR(line.GetPosition(2).y, 40.0f / 360, 1e-4);
    EXPECT_EQ(line.GetPosition(2).z, 0);
    // A recording is three parallel lists, for points, colours and widths, where index k is the
    // same stroke in each. They must grow and shrink together.
    ASSERT_EQ(board.chalk.arrOfPosList.size(), 1u);
    EXPECT_EQ(board.chalk.arrOfPosList[0], line.positions());
    EXPECT_EQ(board.chalk.arrOfColor, std::vector<Color>{Chalk::kYellow});
    EXPECT_EQ(board.chalk.arrOfSize, std::vector<float>{0.04f});
    EXPECT_FALSE(board.chalk.isMousePressed);
}

// The button is read one frame after each touch, which gives the screen a frame to bring its look
// up to date.
TEST(Drawing, APlayButtonSaysRecordingWhileDrawingAndPlayOnceAStrokeIsRecorded) {
    BlackBoard board;
    Driver& d = board.d;
    d.Press({0, 0});
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("PlayButton"));
    EXPECT_EQ(d.SpriteName("PlayButton"), "Recording_Button");
    EXPECT_EQ(d.Text("PlayButton"), "Recording");
    d.Release();
    d.Frames(1);
    ASSERT_EQ(board.chalk.arrOfPosList.size(), 1u);
    EXPECT_EQ(board.chalk.arrOfPosList[0].size(), 1u) << "a tap is a stroke of one point";
    EXPECT_EQ(board.Strokes().size(), 1u);
    EXPECT_TRUE(d.IsActive("PlayButton"));
    EXPECT_EQ(d.SpriteName("PlayButton"), "Play_Button");
    EXPECT_EQ(d.Text("PlayButton"), "Play");
}

// The drawing area ends at y = 230, so 225 is the last point inside and 235 is out. Leaving ends
// the stroke for good: the later moves to 200 and 180 are inside again, but they neither extend it
// nor start another without a new press.
TEST(Drawing, AStrokeIntoTheTopOfTheBoardEndsThereAndComingBackDrawsNothing) {
    BlackBoard board;
    Driver& d = board.d;
    d.Press({0, 150});
    d.Move({0, 200});
    d.Move({0, 225});
    d.Move({0, 235});  // among the buttons
    d.Move({0, 200});
    d.Move({20, 180});
    d.Release();
    ASSERT_EQ(board.chalk.arrOfPosList.size(), 1u);
    const auto& points = board.chalk.arrOfPosList[0];
    ASSERT_EQ(points.size(), 3u);
    // Multiplying by 360 turns world units back into UI units. The stroke stops at the last point
    // inside, 225, and gets no extra point at the edge, 230.
    EXPECT_NEAR(points.back().y * 360, 225, 0.01f);
    EXPECT_EQ(board.Strokes()[0]->positionCount(), 3);
}

TEST(Drawing, APressOutsideTheBoardDrawsNothingEvenWhenTheFingerMovesIn) {
    BlackBoard board;
    Driver& d = board.d;
    // The panel's left edge is at -500, so this press is 60 units outside. A stroke begins with a
    // press inside, so the moves across the board that follow draw nothing.
    d.Press({-560, 0});
    d.Move({-300, 0});
    d.Move({0, 0});
    d.Release();
    EXPECT_TRUE(board.Strokes().empty());
    EXPECT_TRUE(board.chalk.arrOfPosList.empty());
}

TEST(Drawing, AColourChosenMidStrokeIsTheNextStrokesOnly) {
    BlackBoard board;
    Driver& d = board.d;
    d.Press({-100, 0});
    d.Move({-60, 0});
    // A second finger on the red chalk.
    board.chalk.RedColorButtonOnTap(*board.chalk.m_RedColorButton);
    // The handlers are called directly because the driver's finger is still down on the board, and
    // a tap would disturb the stroke under test.
    board.chalk.Size6x_ButtonOnTap(*board.chalk.m_Size6_Button);
    d.Move({-20, 0});
    d.Release();
    board.Stroke({0, -50}, {50, -50});
    const auto strokes = board.Strokes();
    // Two strokes, not three: changing chalk and width in the middle does not split the one being
    // drawn.
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0]->startColor, Chalk::kYellow);
    EXPECT_FLOAT_EQ(strokes[0]->startWidth, 0.04f);
    EXPECT_EQ(strokes[1]->startColor, Chalk::kRed);
    EXPECT_FLOAT_EQ(strokes[1]->startWidth, 0.12f);
    // The recording keeps each stroke's own colour and width, so a playback shows them as drawn.
    EXPECT_EQ(board.chalk.arrOfColor, (std::vector<Color>{Chalk::kYellow, Chalk::kRed}));
    EXPECT_EQ(board.chalk.arrOfSize, (std::vector<float>{0.04f, 0.12f}));
}

struct BoardPoint {
    Vec2 ui;
    bool outside;
};

// Names a failing case by its point, for the same reason as the chalk cases.
void PrintTo(const BoardPoint& p, std::ostream* out) { *out << "(" << p.ui.x << ", " << p.ui.y << ")"; }

class BoardBounds : public ::testing::TestWithParam<BoardPoint> {};

// 1000 wide and 620 high around (0, 10), without its top 90 units.
TEST_P(BoardBounds, ThePanelWithoutItsTopNinetyUnits) {
    BlackBoard board;
    const BoardPoint& bound = GetParam();
    // IsOutOfBound takes screen pixels counted from the bottom left corner. At 1280 x 720 a UI
    // unit is one pixel, so adding half the screen converts: (-499, 0) becomes (141, 360).
    EXPECT_EQ(board.chalk.IsOutOfBound({640 + bound.ui.x, 360 + bound.ui.y}), bound.outside)
        << bound.ui.x << ", " << bound.ui.y;
}

// Each edge is probed one unit to either side: 229 is in and 231 out at the top, -299 in and -301
// out at the bottom. Points exactly on an edge are not covered. A change to the panel's size must
// be carried into the board constants in the driver header.
INSTANTIATE_TEST_SUITE_P(Edges, BoardBounds,
                         ::testing::Values(BoardPoint{{-499, 0}, false}, BoardPoint{{-501, 0}, true}, BoardPoint{{499, 0}, false},
                                           BoardPoint{{501, 0}, true}, BoardPoint{{0, kBoardTopY - 1}, false},
                                           BoardPoint{{0, kBoardTopY + 1}, true}, BoardPoint{{0, kBoardBottomY + 1}, false},
                                           BoardPoint{{0, kBoardBottomY - 1}, true}, BoardPoint{{-499, kBoardTopY - 1}, false}));

// No button lies in the drawing area, on any screen from 4:3 to wider than 2:1, so a press on a
// button never starts a stroke.
class ButtonsOffTheBoard : public ::testing::TestWithParam<Vec2> {};

TEST_P(ButtonsOffTheBoard, EveryButtonIsOutsideTheDrawingArea) {
    BlackBoard board(GetParam());
    Driver& d = board.d;
    d.Frames(1);
    const Vec2 screen = GetParam();
    // Pixels per UI unit, the smaller of the two ratios, so that at least 960 x 720 units fit on
    // the screen. For 2400 x 1080 the ratios are 1.5 by height and 2.5 by width, and 1.5 is used.
    const float perUnit = screen.y / 720 < screen.x / 960 ? screen.y / 720 : screen.x / 960;
    for (const char* button :
         {"TopLeft/ExitButton", "PlayButton", "LoopButton", "UndoButton", "RedoButton", "WipeButton", "SaveButton",
          "RedChalk", "YellowChalk", "BlueChalk", "PurpleChalk", "OrangeChalk", "GreenChalk", "Size1Button",
          "Size2Button", "Size3Button", "Size4Button", "Size5Button", "Size6Button"}) {
        GameObject* object = d.Find(button);
        ASSERT_NE(object, nullptr) << button;
        // The play button is hidden while nothing is recorded, so it is shown here to have its
        // place checked like the rest.
        object->SetActive(true);
        const auto at = d.UiPointOf(button);
        ASSERT_TRUE(at) << d.lastError();
        // UI points count from the screen's centre and pixels from its corner, hence the half
        // screen added after scaling.
        const Vec2 pixels{screen.x / 2 + at->x * perUnit, screen.y / 2 + at->y * perUnit};
        EXPECT_TRUE(board.chalk.IsOutOfBound(pixels)) << button << " at " << at->x << ", " << at->y;
        // And its edges: half a button either way stays off the board too.
        for (Vec2 edge : {Vec2{-30, 0}, Vec2{30, 0}, Vec2{0, -30}, Vec2{0, 30}})
            EXPECT_TRUE(board.chalk.IsOutOfBound(pixels + edge * perUnit)) << button;
        d.Tap(*at);
    }
    EXPECT_TRUE(board.Strokes().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonsOffTheBoard,
                         ::testing::Values(Vec2{960, 720}, Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2400, 1080}),
                         [](const ::testing::TestParamInfo<Vec2>& p) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name. The cast to int keeps out the decimal point that
                             // std::to_string writes for a float.
                             return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                    std::to_string(static_cast<int>(p.param.y));
                         });

TEST(DotAndCloseUp, FollowTheFingerOnlyWhileAStrokeIsDrawn) {
    BlackBoard board;
    Driver& d = board.d;
    Camera& lens = *board.screen.m_MiniCamera;
    d.Press({100, 50});
    d.Move({120, 60});
    EXPECT_TRUE(d.IsActive("DotIndicator"));
    EXPECT_TRUE(d.IsActive("MiniMap"));
    EXPECT_TRUE(lens.enabled());
    // Both in the board's own space, whose centre is 10 units up.
    EXPECT_TRUE(SamePlace(*d.LocalPosition("DotIndicator"), Vec3{120, 50, 0}));
    EXPECT_TRUE(SamePlace(lens.transform().localPosition(), Vec3{120, 50, -5}));
    // The close-up shows 110 units of the board in its 220: twice as large.
    EXPECT_NEAR(lens.orthographicSize, 55.0f / 360, 1e-6);
    // The camera must draw into the very texture the inset shows, or the inset would not display
    // its picture.
    EXPECT_EQ(lens.targetTexture, d.Find("MiniMap")->GetComponent<TextureWidget>()->renderTarget);
    // Near the panel's edges (within 20, and the 90 at the top) it stays where it was.
    d.Move({490, 60});
    // The board's right edge is 500, so 490 is inside the 20 unit margin: the dot still goes there
    // while the camera keeps its last place.
    EXPECT_TRUE(SamePlace(*d.LocalPosition("DotIndicator"), Vec3{490, 50, 0}));
    EXPECT_TRUE(SamePlace(lens.transform().localPosition(), Vec3{120, 50, -5}));
    // With the buttons' strip ending at 230, the camera's limit is 210. This point, 220, is still
    // on the board but beyond that limit.
    d.Move({300, kBoardTopY - 10});
    EXPECT_TRUE(SamePlace(lens.transform().localPosition(), Vec3{120, 50, -5}));
    // 205 is below the limit of 210, so the camera moves again, straight to the finger. In the
    // board's space that is 205 - 10 = 195.
    d.Move({300, kBoardTopY - 25});
    EXPECT_TRUE(SamePlace(lens.transform().localPosition(), Vec3{300, kBoardTopY - 25 - kBoardCentreY, -5}));
    d.Release();
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("DotIndicator"));
    EXPECT_FALSE(d.IsActive("MiniMap"));
    // The camera is switched off along with the inset, not just hidden behind it.
    EXPECT_FALSE(lens.enabled());
}

TEST(DotAndCloseUp, TheCloseUpIsA220SquareInTheTopRightOfEveryScreen) {
    for (Vec2 screen : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{2400, 1080}}) {
        BlackBoard board(screen);
        Driver& d = board.d;
        // The inset is active only during a stroke, so the finger stays down while it is measured.
        d.Press({0, 0});
        d.Frames(1);
        auto* inset = d.Find("MiniMap")->GetComponent<TextureWidget>();
        EXPECT_EQ(inset->width(), 220);
        EXPECT_EQ(inset->height(), 220);
        // Height sets the scale on all three screens, so each is 720 units high and only the width
        // varies: half of it is 480, 640 and 800 units.
        const float halfWidth = 360 * screen.x / screen.y;
        const auto at = d.UiPointOf("MiniMap");
        ASSERT_TRUE(at) << d.lastError();
        // 135 is half the inset, 110, plus a gap of 25 to the screen's edge. The centre is
        // therefore at x = 505 on a 1280 x 720 screen.
        EXPECT_NEAR(at->x, halfWidth - 135, 0.5f) << screen.x;
        EXPECT_NEAR(at->y, 115, 0.5f) << screen.x;
        // Drawn sharp: one texel a pixel.
        const float pixels = std::round(220 * screen.y / 720);
        // At 2400 x 1080 a unit is 1.5 pixels, so the target is 330 square; on the other two it is
        // 220.
        EXPECT_EQ(board.screen.m_MiniCamera->targetSize, (Vec2{pixels, pixels})) << screen.x;
        d.Release();
    }
}

TEST(ExitPanel, AsksFirstThenYesGoesToTheMenuAfterATenthOfASecond) {
    BlackBoard board;
    Driver& d = board.d;
    board.TapOrFail("TopLeft/ExitButton");
    EXPECT_TRUE(d.Heard(kTapClip, d.Now() - 0.1));
    EXPECT_TRUE(d.IsActive("Exit_Panel_p3"));
    // Opening the panel sets two flags: one on this screen that stops drawing, and one in
    // Settings. Closing it has to undo both.
    EXPECT_FALSE(board.screen.isDrawEnable);
    EXPECT_TRUE(Settings::get().isPauseScreenOpen);
    // Nothing is drawn under the panel.
    d.Press({0, 100});
    d.Move({40, 100});
    d.Release();
    EXPECT_TRUE(board.Strokes().empty());
    board.TapOrFail("Exit_Panel_p3/Card/ExitButton");
    const double tapped = d.Now();
    EXPECT_EQ(d.world().sceneName(), "BlackBoardScene");
    // AdvanceTo takes an absolute time, so both waits count from the tap. Two frames of slack
    // either side of the tenth of a second put the checks at about 0.067 s and 0.133 s.
    AdvanceTo(d, tapped + 0.1 - 2.0 / 60);
    EXPECT_EQ(d.world().sceneName(), "BlackBoardScene");
    AdvanceTo(d, tapped + 0.1 + 2.0 / 60);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
    // The flag is kept in Settings and not on the screen, so leaving the scene must clear it as
    // well.
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
}

TEST(ExitPanel, NoAndTheBackKeyCloseItAndTheBackKeyOpensIt) {
    BlackBoard board;
    Driver& d = board.d;
    board.TapOrFail("TopLeft/ExitButton");
    board.TapOrFail("Exit_Panel_p3/Card/ResumeButton");
    EXPECT_TRUE(d.Heard(kTapClip, d.Now() - 0.05));
    EXPECT_FALSE(d.IsActive("Exit_Panel_p3"));
    EXPECT_TRUE(board.screen.isDrawEnable);
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);

    d.Frames(1);
    // Starts listening a millisecond from now, so the sound of the tap on the resume button is not
    // taken for one made by the back key.
    const double before = d.Now() + 1e-3;
    d.Back();
    EXPECT_TRUE(d.IsActive("Exit_Panel_p3"));
    EXPECT_FALSE(board.screen.isDrawEnable);
    d.Back();
    EXPECT_FALSE(d.IsActive("Exit_Panel_p3"));
    EXPECT_TRUE(board.screen.isDrawEnable);
    EXPECT_FALSE(d.Heard(kTapClip, before)) << "the back key makes no sound";
    // The flag alone would not prove that drawing works again after the panel has been opened and
    // closed twice, so a real stroke is made.
    board.Stroke({0, 0}, {50, 0});
    EXPECT_EQ(board.Strokes().size(), 1u);
}

TEST(ExitPanel, OpenedMidStrokeItEndsTheStrokeAndNoDrawsNothingMore) {
    BlackBoard board;
    Driver& d = board.d;
    d.Press({-100, 0});
    d.Move({-60, 0});
    d.Back();  // the panel opens while the finger is still down
    EXPECT_TRUE(d.IsActive("Exit_Panel_p3"));
    // The finger is still inside the drawing area, so only the open panel can end the stroke here.
    d.Move({-20, 0});
    EXPECT_FALSE(board.chalk.isMousePressed) << "the stroke ends as the panel shows";
    d.Release();
    board.TapOrFail("Exit_Panel_p3/Card/ResumeButton");
    // The finger was lifted and no new press was made on the board, so these moves must not revive
    // the old stroke.
    d.Move({20, 0});
    d.Move({60, 0});
    d.Frames(2);
    ASSERT_EQ(board.chalk.arrOfPosList.size(), 1u);
    // The two points are the press at -100 and the move to -60, both made before the panel opened.
    // The move to -20 ended the stroke without adding a point.
    EXPECT_EQ(board.chalk.arrOfPosList[0].size(), 2u);
    ASSERT_EQ(board.Strokes().size(), 1u);
    EXPECT_EQ(board.Strokes()[0]->positionCount(), 2);
    // The cut-off stroke was recorded like any other, so the button offers to play it and no
    // longer says it is recording.
    EXPECT_EQ(d.Text("PlayButton"), "Play");
}

}  // namespace
}  // namespace meadow::testing
