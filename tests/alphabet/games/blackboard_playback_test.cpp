// Playing the drawing back, once or in a loop, and wiping it with the duster, at the times the
// child sees them: within a frame of each wait.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "alphabet/games/blackboard_waits.h"
#include "tests/alphabet/games/blackboard_driver.h"

namespace meadow::testing {
namespace {

using Chalk = BlackBoardDrawLine;
namespace wait = blackboard;

constexpr double kOneFrame = 1.0 / 60;

std::size_t PointsShown(BlackBoard& board) {
    std::size_t points = 0;
    for (LineRenderer* line : board.Strokes()) points += static_cast<std::size_t>(line->positionCount());
    return points;
}

// When each stroke and each point of a recording is due, from the start of a playback.
struct PlaybackPlan {
    std::vector<double> strokes;
    std::vector<double> points;
    double end = 0;
};

PlaybackPlan PlanOf(const Chalk& chalk) {
    PlaybackPlan plan;
    double at = wait::kPlaybackStart;
    for (const auto& stroke : chalk.arrOfPosList) {
        at += wait::kBeforeStroke;
        plan.strokes.push_back(at);
        for (std::size_t i = 0; i < stroke.size(); ++i) plan.points.push_back(at += wait::kBeforePoint);
    }
    plan.end = at + wait::kPlaybackEnd;
    return plan;
}

std::size_t DueBy(const std::vector<double>& times, double t) {
    std::size_t due = 0;
    for (double time : times) due += time <= t + 1e-6 ? 1 : 0;
    return due;
}

void ExpectBoardButtons(Driver& d, bool shown) {
    for (const char* button : {"TopLeft/ExitButton", "WipeButton", "UndoButton", "RedoButton", "SaveButton"})
        EXPECT_EQ(d.IsActive(button), shown) << button;
}

// Three strokes of 4, 9 and 30 points (a long stroke has several points due in some frames), in
// three colours and widths.
void DrawThree(BlackBoard& board) {
    board.Stroke({-300, 150}, {-200, 160}, 3);
    board.TapOrFail("GreenChalk");
    board.TapOrFail("Size5Button");
    board.Stroke({-300, 50}, {-100, 80}, 8);
    board.TapOrFail("PurpleChalk");
    board.TapOrFail("Size1Button");
    board.Stroke({-400, -100}, {300, -50}, 29);
}

TEST(Playback, RedrawsEveryStrokeAsDrawnPointByPointAtItsTimes) {
    BlackBoard board;
    Driver& d = board.d;
    DrawThree(board);
    const auto recorded = board.chalk.arrOfPosList;
    const PlaybackPlan plan = PlanOf(board.chalk);
    ASSERT_NEAR(plan.end, 1.2 + 0.2 * 3 + 0.015 * (4 + 9 + 30), 1e-6);

    board.TapOrFail("PlayButton");
    const double start = d.Now();
    EXPECT_TRUE(board.chalk.isRecordingPlayBack);
    EXPECT_TRUE(board.Strokes().empty()) << "the board empties at once";
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("PlayButton"));
    ExpectBoardButtons(d, false);

    // Every frame: the strokes and points due by the frame before are there, and none not due yet.
    while (d.Now() - start < plan.end - kOneFrame) {
        const double t = d.Now() - start;
        const std::size_t strokes = board.Strokes().size();
        const std::size_t points = PointsShown(board);
        EXPECT_LE(strokes, DueBy(plan.strokes, t)) << "at " << t;
        EXPECT_GE(strokes, DueBy(plan.strokes, t - kOneFrame)) << "at " << t;
        EXPECT_LE(points, DueBy(plan.points, t)) << "at " << t;
        EXPECT_GE(points, DueBy(plan.points, t - kOneFrame)) << "at " << t;
        EXPECT_TRUE(board.chalk.isRecordingPlayBack) << "at " << t;
        d.Frames(1);
    }
    AdvanceTo(d, start + plan.end + kOneFrame);
    EXPECT_FALSE(board.chalk.isRecordingPlayBack);
    ExpectBoardButtons(d, true);
    d.Frames(1);
    EXPECT_TRUE(d.IsActive("PlayButton"));

    const auto strokes = board.Strokes();
    ASSERT_EQ(strokes.size(), 3u);
    const Color colours[] = {Chalk::kYellow, Chalk::kGreen, Chalk::kPurple};
    const float widths[] = {0.04f, 0.10f, 0.02f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(strokes[k]->positions(), recorded[k]) << k;
        EXPECT_EQ(strokes[k]->startColor, colours[k]) << k;
        EXPECT_FLOAT_EQ(strokes[k]->startWidth, widths[k]) << k;
        EXPECT_EQ(strokes[k]->sortingLayerName, "foreground") << k;
    }
    EXPECT_EQ(board.chalk.arrOfPosList, recorded) << "the recording itself is not changed";
    EXPECT_EQ(board.chalk.lineRendererList.size(), 3u);
}

struct DuringPlayback {
    const char* name;
    std::function<void(BlackBoard&)> act;
};

void PrintTo(const DuringPlayback& p, std::ostream* out) { *out << p.name; }

class IgnoredDuringPlayback : public ::testing::TestWithParam<DuringPlayback> {};

// Drawing, undo, redo, wipe, save and play itself change nothing while a playback runs (those
// buttons are hidden; a second finger or a late tap reaches them here), and loop without the loop
// on does nothing either: the playback ends on time with every stroke back.
TEST_P(IgnoredDuringPlayback, ChangesNothing) {
    BlackBoard board;
    Driver& d = board.d;
    DrawThree(board);
    board.TapOrFail("UndoButton");  // something to redo
    const auto recorded = board.chalk.arrOfPosList;
    const double end = PlanOf(board.chalk).end;
    board.TapOrFail("PlayButton");
    const double start = d.Now();
    AdvanceTo(d, start + 0.5);
    GetParam().act(board);
    EXPECT_TRUE(board.chalk.isRecordingPlayBack);
    EXPECT_FALSE(board.chalk.isPlayInLoop);
    EXPECT_EQ(d.Text("LoopButton"), "Loop OFF");
    AdvanceTo(d, start + end - kOneFrame);
    EXPECT_TRUE(board.chalk.isRecordingPlayBack) << "not started again";
    AdvanceTo(d, start + end + kOneFrame);
    EXPECT_FALSE(board.chalk.isRecordingPlayBack);
    EXPECT_EQ(board.chalk.arrOfPosList, recorded);
    EXPECT_EQ(board.Strokes().size(), recorded.size());
    EXPECT_EQ(board.chalk.arrOfRedo.size(), 1u);
    EXPECT_FALSE(d.IsActive("Duster"));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, IgnoredDuringPlayback,
    ::testing::Values(
        DuringPlayback{"Draw", [](BlackBoard& b) { b.Stroke({0, 0}, {100, 0}); }},
        DuringPlayback{"Undo", [](BlackBoard& b) { b.chalk.UndoButtonOnTap(*b.chalk.m_UndoButton); }},
        DuringPlayback{"Redo", [](BlackBoard& b) { b.chalk.RedoButtonOnTap(*b.chalk.m_RedoButton); }},
        DuringPlayback{"Wipe", [](BlackBoard& b) { b.chalk.ReplayButtonOnTap(*b.chalk.m_ReplayButton); }},
        DuringPlayback{"Play", [](BlackBoard& b) { b.chalk.PlayButtonOnTap(*b.chalk.m_PlayButton); }},
        DuringPlayback{"Save", [](BlackBoard& b) { b.chalk.SaveButtonOnTap(*b.chalk.m_SaveButton); }},
        DuringPlayback{"Loop", [](BlackBoard& b) { b.TapOrFail("LoopButton"); }}),
    [](const ::testing::TestParamInfo<DuringPlayback>& p) { return std::string(p.param.name); });

TEST(Loop, PlaysAgainAndAgainUntilTurnedOffThenFinishesThePass) {
    BlackBoard board;
    Driver& d = board.d;
    board.Strokes(2, 6);
    const double pass = PlanOf(board.chalk).end;
    board.TapOrFail("LoopButton");
    const double start = d.Now();
    EXPECT_EQ(d.Text("LoopButton"), "Loop ON");
    EXPECT_TRUE(board.chalk.isRecordingPlayBack);
    EXPECT_TRUE(board.chalk.isPlayInLoop);
    // The buttons stay, but do nothing until the loop ends.
    ExpectBoardButtons(d, true);
    board.TapOrFail("UndoButton");
    board.TapOrFail("WipeButton");
    EXPECT_FALSE(d.IsActive("Duster"));
    EXPECT_EQ(board.chalk.arrOfPosList.size(), 2u);

    // The second pass starts as the first ends: the board empties and fills again.
    AdvanceTo(d, start + pass + kOneFrame);
    EXPECT_TRUE(board.chalk.isRecordingPlayBack);
    EXPECT_TRUE(board.Strokes().empty());
    AdvanceTo(d, start + pass + 0.9);
    EXPECT_EQ(board.Strokes().size(), 2u);
    board.TapOrFail("LoopButton");
    EXPECT_EQ(d.Text("LoopButton"), "Loop OFF");
    EXPECT_FALSE(board.chalk.isPlayInLoop);
    EXPECT_TRUE(board.chalk.isRecordingPlayBack) << "the pass playing is the last";
    AdvanceTo(d, start + 2 * pass - kOneFrame);
    EXPECT_TRUE(board.chalk.isRecordingPlayBack);
    AdvanceTo(d, start + 2 * pass + kOneFrame);
    EXPECT_FALSE(board.chalk.isRecordingPlayBack);
    AdvanceTo(d, start + 3 * pass);
    EXPECT_FALSE(board.chalk.isRecordingPlayBack);
    EXPECT_EQ(board.Strokes().size(), 2u);
    // And undo works again.
    board.TapOrFail("UndoButton");
    EXPECT_EQ(board.Strokes().size(), 1u);
}

TEST(Loop, WithNothingRecordedDoesNothing) {
    BlackBoard board;
    Driver& d = board.d;
    board.TapOrFail("LoopButton");
    d.Frames(2);
    EXPECT_FALSE(board.chalk.isRecordingPlayBack);
    EXPECT_FALSE(board.chalk.isPlayInLoop);
    EXPECT_EQ(d.Text("LoopButton"), "Loop OFF");
    ExpectBoardButtons(d, true);
    board.Stroke({0, 0}, {50, 0});
    EXPECT_EQ(board.Strokes().size(), 1u) << "the board is not blocked";
}

TEST(Wipe, TheDusterGoesRoundAndTheBoardIsCleanAfterItsFourthMove) {
    BlackBoard board;
    Driver& d = board.d;
    board.Strokes(3);
    board.TapOrFail("UndoButton");
    board.TapOrFail("WipeButton");
    const double start = d.Now();
    EXPECT_TRUE(d.Heard(kTapClip, start - 0.01));
    EXPECT_TRUE(d.IsActive("Duster"));
    EXPECT_EQ(*d.LocalPosition("Duster"), Chalk::kDusterPath[0]);
    EXPECT_EQ(*d.Alpha("DusterVeil"), 0.0f);
    ExpectBoardButtons(d, false);
    EXPECT_TRUE(board.chalk.arrOfPosList.empty() && board.chalk.arrOfColor.empty() && board.chalk.arrOfSize.empty());
    EXPECT_TRUE(board.chalk.arrOfRedo.empty());
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("PlayButton")) << "nothing is recorded now";
    EXPECT_EQ(board.Strokes().size(), 2u) << "the strokes go with the fourth move";

    // Each move takes 0.3 s, one after another.
    for (std::size_t i = 1; i < 4; ++i) {
        AdvanceTo(d, start + 0.3 * static_cast<double>(i) - kOneFrame);
        Vec3 at = *d.LocalPosition("Duster");
        EXPECT_GT(std::abs(at.x - Chalk::kDusterPath[i].x) + std::abs(at.y - Chalk::kDusterPath[i].y), 5) << i;
        AdvanceTo(d, start + 0.3 * static_cast<double>(i));
        at = *d.LocalPosition("Duster");
        EXPECT_NEAR(at.x, Chalk::kDusterPath[i].x, 0.5f) << i;
        EXPECT_NEAR(at.y, Chalk::kDusterPath[i].y, 0.5f) << i;
    }
    AdvanceTo(d, start + 1.2 - kOneFrame);
    // The veil has faded most of the way in (ease-out, over 2 s) and the strokes fade under it.
    EXPECT_GT(*d.Alpha("DusterVeil"), 0.7f);
    EXPECT_EQ(board.Strokes().size(), 2u);
    EXPECT_TRUE(d.IsActive("Duster"));
    AdvanceTo(d, start + 1.2 + kOneFrame);
    EXPECT_TRUE(board.Strokes().empty());
    EXPECT_TRUE(board.chalk.lineRendererList.empty());
    EXPECT_FALSE(d.IsActive("Duster"));
    EXPECT_EQ(*d.Alpha("DusterVeil"), 0.0f);
    ExpectBoardButtons(d, true);
    EXPECT_FALSE(d.IsActive("PlayButton"));
}

// A stroke under the duster would be recorded after the recording was emptied and then wiped off
// the board: nothing is drawn while the duster runs.
TEST(Wipe, NothingIsDrawnWhileTheDusterRuns) {
    BlackBoard board;
    Driver& d = board.d;
    board.Strokes(2);
    board.TapOrFail("WipeButton");
    const double start = d.Now();
    board.Stroke({100, -100}, {200, -120});
    EXPECT_FALSE(d.IsActive("DotIndicator"));
    AdvanceTo(d, start + 1.3);
    EXPECT_TRUE(board.Strokes().empty());
    EXPECT_TRUE(board.chalk.arrOfPosList.empty());
    board.TapOrFail("UndoButton");
    board.Stroke({100, -100}, {200, -120});
    EXPECT_EQ(board.Strokes().size(), 1u);
    EXPECT_EQ(board.chalk.arrOfPosList.size(), 1u);
}

TEST(Wipe, AnEmptyBoardIsNotWiped) {
    BlackBoard board;
    Driver& d = board.d;
    board.TapOrFail("WipeButton");
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("Duster"));
    EXPECT_FALSE(board.chalk.isWiping);
    ExpectBoardButtons(d, true);
}

TEST(BackKey, DoesNotOpenTheExitPanelDuringAPlaybackStartedWithPlay) {
    BlackBoard board;
    Driver& d = board.d;
    board.Strokes(1);
    board.TapOrFail("PlayButton");
    d.Back();
    EXPECT_FALSE(d.IsActive("Exit_Panel_p3"));
    EXPECT_TRUE(board.screen.isDrawEnable);
}

}  // namespace
}  // namespace meadow::testing
