// Saving the blackboard: the picture in the data folder's drawings/ is the board as the child sees
// it, the newest 50 are kept, and a folder that is full or may not be written says so on the
// screen and loses nothing saved before.

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>

#include "alphabet/games/blackboard_waits.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl_offscreen/png_image.h"
#include "tests/alphabet/games/blackboard_driver.h"

namespace meadow::testing {
namespace {

using Chalk = BlackBoardDrawLine;

// The folder itself is not made here, so a test that fills it before the first save has to create
// it.
std::filesystem::path DrawingsOf(const Driver& d) { return d.dataDir() / "drawings"; }

// Reads each file whole, keyed by name. A missing folder only sets the error code and leaves the
// loop without a turn, so it gives an empty map just as an empty folder does. The map sorts by
// name, and as the numbers are padded with zeros to four digits the first entry is the oldest
// drawing.
std::map<std::string, std::string> SavedDrawings(const Driver& d) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(DrawingsOf(d), error)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

// The size is tapped only before the red and the green stroke, so the blue one keeps the red one's
// size. Green is drawn last and in the smallest share of pixels, which the colour counts rely on.
void DrawInThreeColours(BlackBoard& board) {
    board.TapOrFail("RedChalk");
    board.TapOrFail("Size6Button");
    board.Stroke({-480, -290}, {480, 200}, 12);
    board.TapOrFail("BlueChalk");
    board.Stroke({-400, 150}, {300, -250}, 10);
    board.TapOrFail("GreenChalk");
    board.TapOrFail("Size1Button");
    board.Stroke({-100, 0}, {100, 100}, 6);
    board.d.Frames(1);
}

TEST(SaveDrawing, ThePictureReadBackIsTheBoardPixelForPixel) {
    BlackBoard board;
    Driver& d = board.d;
    DrawInThreeColours(board);
    board.TapOrFail("SaveButton");
    // The search starts just before the present moment, so only a click made by this tap can
    // satisfy it.
    EXPECT_TRUE(d.Heard(kTapClip, d.Now() - 0.01));
    const auto saved = ReadPng(DrawingsOf(d) / "drawing-0001.png");
    ASSERT_TRUE(saved);
    // The drawing area at 1280 x 720: the board's 1000 by 620 without the 90 at its top.
    ASSERT_EQ(saved->width, 1000);
    ASSERT_EQ(saved->height, 530);

    // What the screen shows, from the area's top left (x 140, y 720 - (10 + 310 + 360 - 90)).
    ASSERT_TRUE(d.Screenshot(d.dataDir() / "screen.png"));
    // The picture in memory is compared, so the screenshot has to be taken before this reference
    // is.
    const SoftwareCanvas& screen = *d.runner().lastScreenshot();
    int different = 0, red = 0, blue = 0, green = 0;
    for (int y = 0; y < saved->height; ++y)
        for (int x = 0; x < saved->width; ++x) {
            const std::uint8_t* p = saved->At(x, y);
            // 720 - 590 gives the 130: the picture's pixel (0, 0) is held against the screen's
            // (140, 130), and its last, (999, 529), against (1139, 659).
            const Rgba shown = screen.Pixel(140 + x, 130 + y);
            // The condition adds 0 or 1, so a pixel counts once however many of its channels
            // differ.
            different += p[0] != shown.r || p[1] != shown.g || p[2] != shown.b;
            red += p[0] == 255 && p[1] == 0 && p[2] == 0;
            blue += p[0] == 0 && p[1] == 0 && p[2] == 255;
            green += p[0] == 0 && p[1] == 255 && p[2] == 0;
        }
    // Equality alone would also hold if the strokes were missing from both pictures, hence the
    // colour counts after it.
    EXPECT_EQ(different, 0);
    // The strokes are in it, each in its colour: the thick red, the blue, the thin green.
    EXPECT_GT(red, 20000);
    EXPECT_GT(blue, 3000);
    EXPECT_GT(green, 300);
    // Shows that the change of size between the blue and the green stroke reached the saved
    // picture.
    EXPECT_LT(green, blue);
}

TEST(SaveDrawing, SaysSavedForAWhileAndNumbersTheNextOneOn) {
    BlackBoard board;
    Driver& d = board.d;
    board.Strokes(2);
    board.TapOrFail("SaveButton");
    const double saved = d.Now();
    EXPECT_TRUE(d.IsActive("SaveNote"));
    EXPECT_EQ(d.Text("SaveNote"), Chalk::kSavedNote);
    // Looking two frames before the end and two frames after it leaves room for rounding to whole
    // frames.
    AdvanceTo(d, saved + blackboard::kSaveNoteShown - 2.0 / 60);
    EXPECT_TRUE(d.IsActive("SaveNote"));
    AdvanceTo(d, saved + blackboard::kSaveNoteShown + 2.0 / 60);
    EXPECT_FALSE(d.IsActive("SaveNote"));
    board.Stroke({-200, -200}, {200, -100});
    board.TapOrFail("SaveButton");
    const auto files = SavedDrawings(d);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.begin()->first, "drawing-0001.png");
    EXPECT_EQ(files.rbegin()->first, "drawing-0002.png");
    // Comparing inside EXPECT_TRUE keeps the bytes of two PNG files out of the failure message.
    EXPECT_TRUE(files.begin()->second != files.rbegin()->second) << "the second has the third stroke";
}

// Numbers 1 to 50 are taken beforehand, so the save writes 51 and one file must go: 2 to 51 are
// left, again 50.
TEST(SaveDrawing, KeepsTheNewestFifty) {
    BlackBoard board;
    Driver& d = board.d;
    std::filesystem::create_directories(DrawingsOf(d));
    for (int n = 1; n <= 50; ++n) {
        char name[32];
        // The name has to match the form the board gives its own files, or these would not count
        // as older drawings.
        std::snprintf(name, sizeof name, "drawing-%04d.png", n);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the board saves. Each file holds its own number, which shows later that a kept one was
        // not rewritten.
        std::ofstream(DrawingsOf(d) / name) << "drawing " << n;
    }
    board.Strokes(1);
    board.TapOrFail("SaveButton");
    const auto files = SavedDrawings(d);
    EXPECT_EQ(files.size(), 50u);
    EXPECT_EQ(files.count("drawing-0001.png"), 0u) << "the oldest goes";
    EXPECT_EQ(files.at("drawing-0002.png"), "drawing 2");
    // Reading it as a PNG proves that 51 is a real picture and not one of the text files.
    EXPECT_TRUE(ReadPng(DrawingsOf(d) / "drawing-0051.png"));
}

// An errno value a write may fail with, and the note the child should then read.
struct FullFolder {
    int error;
    const char* note;
};

// GoogleTest calls this to name a failing case by its errno instead of printing the struct's
// bytes.
void PrintTo(const FullFolder& f, std::ostream* out) { *out << "errno " << f.error; }

class SaveIntoABadFolder : public ::testing::TestWithParam<FullFolder> {};

TEST_P(SaveIntoABadFolder, SaysSoAndLosesNothingSavedBefore) {
    BlackBoard board;
    Driver& d = board.d;
    board.Strokes(2);
    board.TapOrFail("SaveButton");
    board.Strokes(1);
    board.TapOrFail("SaveButton");
    const auto before = SavedDrawings(d);
    // With nothing saved the later comparison would hold whatever happened, so the test stops here
    // unless both files exist.
    ASSERT_EQ(before.size(), 2u);
    // The same folder, now full or read-only.
    const int error = GetParam().error;
    // Same path and naming as before, but the writer given here touches no file and reports the
    // chosen errno every time. The disk need not really be full or read-only for the test to run.
    board.chalk.m_Drawings = std::make_shared<PictureFolder>(
        DrawingsOf(d), PictureNaming{"drawing-", ".png", 50},
        [error](const std::filesystem::path&, std::string_view) { return WriteOutcome{WriteProblemOf(error)}; });
    board.Strokes(1);
    board.TapOrFail("SaveButton");
    EXPECT_TRUE(d.IsActive("SaveNote"));
    EXPECT_EQ(d.Text("SaveNote"), GetParam().note);
    EXPECT_TRUE(SavedDrawings(d) == before) << "the pictures saved before are all there, unchanged";
    // 2 + 1 + 1 strokes were drawn, and a failed save must not remove one.
    EXPECT_EQ(board.Strokes().size(), 4u) << "the board is as it was";
}

INSTANTIATE_TEST_SUITE_P(Errors, SaveIntoABadFolder,
                         ::testing::Values(FullFolder{ENOSPC, Chalk::kNoRoomNote},
                                           FullFolder{EROFS, Chalk::kNotAllowedNote},
                                           FullFolder{EACCES, Chalk::kNotAllowedNote},
                                           FullFolder{EIO, Chalk::kFailedNote}));

TEST(SaveDrawing, WhereTheFolderCannotBeMadeItSaysSoAndTouchesNothing) {
    BlackBoard board;
    Driver& d = board.d;
    // A plain file takes the folder's path, so no directory can be created there.
    std::ofstream(DrawingsOf(d)) << "not a folder";
    board.Strokes(1);
    board.TapOrFail("SaveButton");
    EXPECT_EQ(d.Text("SaveNote"), Chalk::kFailedNote);
    std::ifstream in(DrawingsOf(d));
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "not a folder");
}

// The save is tried on an empty board, after play has been tapped, after the wipe has been tapped
// and with a finger down. No try may write a file or show a note.
TEST(SaveDrawing, AnEmptyBoardOrAWipeOrPlaybackInProgressSavesNothing) {
    BlackBoard board;
    Driver& d = board.d;
    board.TapOrFail("SaveButton");
    EXPECT_FALSE(d.IsActive("SaveNote"));
    board.Strokes(2);
    board.TapOrFail("PlayButton");
    // The handler is called directly, so the refusal has to come from the handler and not from a
    // button that cannot be tapped just then.
    board.chalk.SaveButtonOnTap(*board.chalk.m_SaveButton);
    d.Advance(3);
    board.TapOrFail("WipeButton");
    board.chalk.SaveButtonOnTap(*board.chalk.m_SaveButton);
    d.Press({0, 0});
    board.chalk.SaveButtonOnTap(*board.chalk.m_SaveButton);
    d.Release();
    EXPECT_TRUE(SavedDrawings(d).empty());
    EXPECT_FALSE(d.IsActive("SaveNote"));
}

}  // namespace
}  // namespace meadow::testing
