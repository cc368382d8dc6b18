/*
 * Plays the activity menu through the driver, from a tap on a button to the scene it opens. A tap
 * notes the activity in the shared Settings, and when the menu is next built those flags decide
 * which button the pointing finger sits on. Scene changes wait a tenth of a second, so the tests
 * look just before and just after that moment. The auto-play choice is kept in storage and is
 * tested across two drivers on one folder, while the dot-line choice is followed only within a
 * run.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "data/storage/local_storage.h"
#include "frame/settings.h"
#include "platform/ui/toggle.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// As if the child came back from the activity the menu led to.
void BackToMenu(Driver& d) {
    // The scene is loaded directly instead of by way of the activity's own back button. Two frames
    // then pass because the hint is chosen when the scene starts, not when it is built.
    d.world().LoadSceneNow("ModeScene");
    d.Frames(2);
}

// Each tap marks its activity as tried, so the next visit must find the finger on the following
// entry of the list.
TEST(ActivityMenu, TheFingerMovesOnToTheNextUntriedActivityOnEveryVisit) {
    Driver d(LettersAt("ModeScene"));
    const char* order[] = {"ReadButton",  "WriteUpperButton",  "WriteLowerButton", "SpellButton",
                           "CardButton",  "MatchObjectButton", "BlackBoardButton"};
    for (const char* button : order) {
        d.Frames(2);
        EXPECT_TRUE(d.IsActive("FingerPoint")) << button;
        EXPECT_EQ(ParentName(d, "FingerPoint"), button);
        ASSERT_TRUE(d.Tap(button));
        // Longer than the tenth of a second before the scene changes, so that change is over
        // before the menu is loaded again and cannot replace it later.
        d.Advance(0.2);
        BackToMenu(d);
    }
    // Then the auto-play button for ever after; the shapes button is never hinted.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(ParentName(d, "FingerPoint"), "AutoPlayButton");
        // Tapping the shapes button leaves the finger's place as it was, so the second visit must
        // find it on the auto-play button again.
        ASSERT_TRUE(d.Tap("ShapeButton"));
        d.Advance(0.2);
        BackToMenu(d);
    }
}

TEST(ActivityMenu, TheTwoRowsStandAtTheirHeightsWithTheirButtonsSideBySide) {
    Driver d(LettersAt("ModeScene"));
    d.Frames(2);
    struct Row {
        const char* first;
        const char* last;
        float y;
    };
    // Only the two ends of each row are measured. Equal heights show that the row is level, and
    // the smaller x of the first button shows its direction.
    for (const Row& row : {Row{"ReadButton", "SpellButton", 115}, Row{"CardButton", "BlackBoardButton", -135}}) {
        EXPECT_NEAR(d.UiPointOf(row.first)->y, row.y, 0.5f) << row.first;
        EXPECT_NEAR(d.UiPointOf(row.last)->y, row.y, 0.5f) << row.last;
        EXPECT_LT(d.UiPointOf(row.first)->x, d.UiPointOf(row.last)->x) << row.first;
    }
}

TEST(ActivityMenu, AHiddenSpellOrBlackboardButtonIsSkippedByTheHint) {
    // Starts on another screen so that the flags are already set when the menu makes its choice.
    Driver d(LettersAt("InGameScreen"));
    auto& s = Settings::get();
    s.bTapOnReadButton = s.bTapOnBigWriteButton = s.bTapOnSmallWriteButton = true;
    // The hint is chosen when the scene starts, the frame after it is built.
    d.world().LoadSceneNow("ModeScene");
    // Hidden between the loading and the first frame; any later and the hint would already have
    // been given to this button.
    d.Find("SpellButton")->SetActive(false);
    d.Frames(2);
    EXPECT_EQ(ParentName(d, "FingerPoint"), "CardButton");

    // Now only the spell and blackboard activities are untried, and both get hidden, so the finger
    // has to fall through to the auto-play button.
    s.bTapOnCardButton = s.bTapOnMatchButton = true;
    d.world().LoadSceneNow("ModeScene");
    d.Find("SpellButton")->SetActive(false);
    d.Find("BlackBoardButton")->SetActive(false);
    d.Frames(2);
    EXPECT_EQ(ParentName(d, "FingerPoint"), "AutoPlayButton");
}

// One row of the table below. The flag is a pointer to a member of Settings, so a single test body
// can check a different flag for each button.
struct Activity {
    const char* button;
    const char* scene;
    bool Settings::*tapped;  // nullptr: the button sets no flag
    friend void PrintTo(const Activity& a, std::ostream* out) { *out << a.button; }
};

class MenuButtons : public ::testing::TestWithParam<Activity> {};

TEST_P(MenuButtons, NoteTheTapPlayTheTapSoundAndLeaveAfterATenthOfASecond) {
    Driver d(LettersAt("ModeScene"));
    d.Frames(2);
    const Activity& activity = GetParam();
    const double before = d.Now();
    ASSERT_TRUE(d.Tap(activity.button));
    EXPECT_TRUE(d.Heard(kTapClip, before));
    // Buttons without a flag carry a null member pointer, which must not be applied to the
    // settings object.
    if (activity.tapped) {
        EXPECT_TRUE(Settings::get().*activity.tapped);
    }
    // Checks at 0.05 s and 0.12 s after the tap lie on either side of the tenth of a second.
    d.Advance(0.05);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
    d.Advance(0.07);
    EXPECT_EQ(d.world().sceneName(), activity.scene);
}

// Tests are named after their button, because names must be unique and the two write buttons share
// a scene. A new row needs a button name made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Activities, MenuButtons,
    ::testing::Values(Activity{"ReadButton", "ReadScene", &Settings::bTapOnReadButton},
                      Activity{"WriteUpperButton", "WriteScene", &Settings::bTapOnBigWriteButton},
                      Activity{"WriteLowerButton", "WriteScene", &Settings::bTapOnSmallWriteButton},
                      Activity{"SpellButton", "SpellScene", &Settings::bTapOnSpellButton},
                      Activity{"CardButton", "CardMiniScene", &Settings::bTapOnCardButton},
                      Activity{"ShapeButton", "ShapeMiniScene", nullptr},
                      Activity{"BlackBoardButton", "BlackBoardScene", &Settings::bTapOnBoardButton},
                      Activity{"MatchObjectButton", "MatchObjectScene", &Settings::bTapOnMatchButton},
                      Activity{"BackButton", "InGameScreen", nullptr}),
    [](const auto& activity) { return std::string(activity.param.button); });

// One scene serves both cases, so this flag is what tells them apart. Tapping upper first and
// lower second also shows that the lower button clears it.
TEST(ActivityMenu, TheWriteButtonsTellTheWriteScreenWhichCase) {
    Driver d(LettersAt("ModeScene"));
    d.Frames(2);
    ASSERT_TRUE(d.Tap("WriteUpperButton"));
    EXPECT_TRUE(Settings::get().isCapLockOn);
    d.Advance(0.2);
    BackToMenu(d);
    ASSERT_TRUE(d.Tap("WriteLowerButton"));
    EXPECT_FALSE(Settings::get().isCapLockOn);
}

TEST(ActivityMenu, AutoPlayShowsAndFlipsTheStoredChoiceWhichOutlivesTheRun) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "meadow-autoplay-test";
    // Clears what a broken-off run may have left behind; a stored OFF would make the first check,
    // which expects the default ON, fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner block ends the first driver before the second one opens the same folder, as if
        // the app had been closed and started again.
        DriverOptions options = LettersAt("ModeScene");
        options.dataDir = folder;
        Driver d(std::move(options));
        d.Frames(2);
        EXPECT_EQ(d.Text("AutoPlayButton/Header"), "Auto Play Mode ON");
        EXPECT_EQ(d.SpriteName("AutoPlayButton/Button"), "NextButtonOn");
        const double before = d.Now();
        ASSERT_TRUE(d.Tap("AutoPlayButton/Button"));
        EXPECT_TRUE(d.Heard(kTapClip, before));
        EXPECT_EQ(d.Text("AutoPlayButton/Header"), "Auto Play Mode OFF");
        EXPECT_EQ(d.SpriteName("AutoPlayButton/Button"), "NextButtonOff");
        // The choice is already in storage right after the tap, with 0 for off, and does not wait
        // for the menu to be left.
        EXPECT_EQ(LocalStorage::Instance().GetInt("AUTO_PLAY_MODE"), 0);
        EXPECT_FALSE(Settings::get().bTapOnAutoPlayButton);
    }
    {
        DriverOptions options = LettersAt("ModeScene");
        options.dataDir = folder;
        Driver d(std::move(options));
        d.Frames(2);
        EXPECT_EQ(d.Text("AutoPlayButton/Header"), "Auto Play Mode OFF");
        EXPECT_FALSE(Settings::get().bAutoPlay());
    }
    std::filesystem::remove_all(folder);
}

TEST(ActivityMenu, TheDotLineSwitchFlipsTheRunsChoiceSilently) {
    Driver d(LettersAt("ModeScene"));
    d.Frames(2);
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("DotLineButton"));
    EXPECT_TRUE(Settings::get().isShowDotsLine);
    // Unlike the buttons that lead to another scene, this switch makes no tap sound.
    EXPECT_FALSE(d.Heard(kTapClip, before));
    BackToMenu(d);
    // The rebuilt menu has a new toggle, so its value must have come from Settings and not from
    // the old widget.
    EXPECT_TRUE(d.Find("DotLineButton")->GetComponent<Toggle>()->value());
    ASSERT_TRUE(d.Tap("DotLineButton"));
    EXPECT_FALSE(Settings::get().isShowDotsLine);
}

TEST(ActivityMenu, TheBackKeyGoesHomeWhateverIsShowing) {
    Driver d(LettersAt("ModeScene"));
    // Long enough for the menu to have settled with the finger showing, so the key is tested while
    // the hint is up.
    d.Advance(3.5);
    ASSERT_TRUE(d.IsActive("FingerPoint"));
    d.Back();
    d.Advance(0.05);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
    d.Advance(0.1);
    EXPECT_EQ(d.world().sceneName(), "InGameScreen");
}

TEST(ActivityMenu, OpeningTheMenuClearsAnOpenPauseAndShowsTheMusicChoice) {
    Driver d(LettersAt("InGameScreen"));
    // Both values are set before the menu is loaded: starting the scene has to reset the first and
    // only read the second into its sound toggle.
    Settings::get().isPauseScreenOpen = true;
    Settings::get().isGameMusic(false);
    d.world().LoadSceneNow("ModeScene");
    d.Frames(2);
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
    EXPECT_FALSE(d.Find("SoundButton")->GetComponent<Toggle>()->value());
}

}  // namespace
}  // namespace meadow::testing
