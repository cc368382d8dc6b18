// Undo and redo on the blackboard, as a child taps them between strokes, wipes and playbacks: the
// board, the recording and what can be redone always agree.

#include <gtest/gtest.h>

#include <string>

#include "alphabet/games/blackboard_waits.h"
#include "tests/alphabet/games/blackboard_driver.h"

namespace meadow::testing {
namespace {

using Chalk = BlackBoardDrawLine;

// Each stroke of a case is drawn with the next chalk of this list, named by its letter.
constexpr const char* kUndoChalks[] = {"RedChalk", "BlueChalk", "GreenChalk", "PurpleChalk", "OrangeChalk"};

char LetterOfColour(Color c) {
    if (c == Chalk::kRed) return 'r';
    if (c == Chalk::kBlue) return 'b';
    if (c == Chalk::kGreen) return 'g';
    if (c == Chalk::kPurple) return 'p';
    if (c == Chalk::kOrange) return 'o';
    return '?';
}

// How long a playback of what is recorded lasts, with a frame to spare.
double PlaybackSeconds(const Chalk& chalk) {
    std::size_t points = 0;
    for (const auto& stroke : chalk.arrOfPosList) points += stroke.size();
    return blackboard::kPlaybackStart + blackboard::kPlaybackEnd +
           blackboard::kBeforeStroke * static_cast<double>(chalk.arrOfPosList.size()) +
           blackboard::kBeforePoint * static_cast<double>(points) + 2.0 / 60;
}

// S: a stroke with the next chalk; U: undo; R: redo; W: wipe (and wait for the duster);
// P: play (and wait for the playback to end).
void PlaySteps(BlackBoard& board, const std::string& steps) {
    int strokes = 0;
    for (char step : steps) {
        switch (step) {
            case 'S': {
                board.TapOrFail(kUndoChalks[strokes % 5]);
                const float y = 150 - 50 * static_cast<float>(strokes++);
                board.Stroke({-200, y}, {100, y + 20}, 5);
                break;
            }
            case 'U': board.TapOrFail("UndoButton"); break;
            case 'R': board.TapOrFail("RedoButton"); break;
            case 'W':
                board.TapOrFail("WipeButton");
                board.d.Advance(1.3);
                break;
            case 'P': {
                const double seconds = PlaybackSeconds(board.chalk);
                board.TapOrFail("PlayButton");
                board.d.Advance(seconds);
                break;
            }
        }
    }
}

struct UndoCase {
    const char* steps;
    const char* board;  // the colours on the board, oldest first
    std::size_t redoable;
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << '"' << c.steps << '"'; }

class UndoAndRedo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoAndRedo, TheBoardTheRecordingAndWhatCanBeRedoneAgree) {
    BlackBoard board;
    const UndoCase& c = GetParam();
    PlaySteps(board, c.steps);
    board.d.Frames(1);
    std::string shown, recorded;
    for (LineRenderer* line : board.Strokes()) shown += LetterOfColour(line->startColor);
    for (Color color : board.chalk.arrOfColor) recorded += LetterOfColour(color);
    EXPECT_EQ(shown, c.board);
    EXPECT_EQ(recorded, c.board);
    EXPECT_EQ(board.chalk.arrOfRedo.size(), c.redoable);
    const auto strokes = board.Strokes();
    ASSERT_EQ(board.chalk.arrOfPosList.size(), strokes.size());
    ASSERT_EQ(board.chalk.arrOfSize.size(), strokes.size());
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        EXPECT_EQ(strokes[k]->positions(), board.chalk.arrOfPosList[k]) << "stroke " << k;
        EXPECT_EQ(strokes[k]->positionCount(), 6) << "stroke " << k << " whole";
    }
    // Nothing to play, nothing shown; something to play, the play button.
    EXPECT_EQ(board.d.IsActive("PlayButton"), !board.chalk.arrOfPosList.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UndoAndRedo,
    ::testing::Values(UndoCase{"U", "", 0},              // an empty board: nothing changes
                      UndoCase{"R", "", 0},              // nothing to redo
                      UndoCase{"SSSUU", "r", 2},         // twice after three: the first is left
                      UndoCase{"SSSUUP", "r", 2},        // and a playback redraws only that one
                      UndoCase{"SSSUUR", "rb", 1},       // redo brings back the last one undone
                      UndoCase{"SSSUURR", "rbg", 0},     // ... in the order they went
                      UndoCase{"SSSUURRR", "rbg", 0},    // a redo too many does nothing
                      UndoCase{"SUUUR", "r", 0},         // undo beyond the first stroke
                      UndoCase{"SSUS", "rg", 0},         // a new stroke ends redoing
                      UndoCase{"SSUSR", "rg", 0},
                      UndoCase{"SSUW", "", 0},           // so does a wipe
                      UndoCase{"SSUWR", "", 0},
                      UndoCase{"SSSUP", "rb", 1},        // a playback shows the board as it stands
                      UndoCase{"SSSUPR", "rbg", 0},      // and redo still works after it
                      UndoCase{"SSURP", "rb", 0},        // a redone stroke is played back too
                      UndoCase{"SSSUUURRRU", "rb", 1}),  // back and forth
    [](const ::testing::TestParamInfo<UndoCase>& p) { return std::string(p.param.steps); });

TEST(UndoAndRedo, TheButtonsFadeWhenTheyWouldDoNothing) {
    BlackBoard board;
    Driver& d = board.d;
    EXPECT_LT(*d.Alpha("UndoButton"), 1.0f);
    EXPECT_LT(*d.Alpha("RedoButton"), 1.0f);
    EXPECT_LT(*d.Alpha("WipeButton"), 1.0f);
    EXPECT_LT(*d.Alpha("SaveButton"), 1.0f);
    EXPECT_LT(*d.Alpha("LoopButton"), 1.0f);
    PlaySteps(board, "SS");
    d.Frames(1);
    EXPECT_EQ(*d.Alpha("UndoButton"), 1.0f);
    EXPECT_LT(*d.Alpha("RedoButton"), 1.0f);
    EXPECT_EQ(*d.Alpha("WipeButton"), 1.0f);
    EXPECT_EQ(*d.Alpha("SaveButton"), 1.0f);
    EXPECT_EQ(*d.Alpha("LoopButton"), 1.0f);
    PlaySteps(board, "U");
    d.Frames(1);
    EXPECT_EQ(*d.Alpha("RedoButton"), 1.0f);
    EXPECT_TRUE(d.Heard(kTapClip, d.Now() - 0.1));
}

// A second finger tapping undo or redo while the first still draws: the stroke ends and is
// recorded first, so undo takes that stroke, object and recording alike.
TEST(UndoAndRedo, WhileAStrokeIsDrawnItEndsFirst) {
    BlackBoard board;
    Driver& d = board.d;
    PlaySteps(board, "S");
    d.Press({0, -100});
    d.Move({50, -100});
    board.chalk.UndoButtonOnTap(*board.chalk.m_UndoButton);
    EXPECT_FALSE(board.chalk.isMousePressed);
    d.Move({100, -100});
    d.Release();
    ASSERT_EQ(board.Strokes().size(), 1u);
    EXPECT_EQ(board.chalk.arrOfPosList.size(), 1u);
    EXPECT_EQ(LetterOfColour(board.Strokes()[0]->startColor), 'r');
    ASSERT_EQ(board.chalk.arrOfRedo.size(), 1u);
    EXPECT_EQ(board.chalk.arrOfRedo[0].points.size(), 2u);
}

}  // namespace
}  // namespace meadow::testing
