/*
 * Plays the reading screen on simulated time and checks what a child would see and hear: the strip
 * of letters, the presentation of each, and the ways to move on or leave. The constants add up the
 * screen's waits into moments on the clock, and the tests stop a frame or two either side of such
 * a moment to pin it down. Most checks hang on isTouchEnable, which is off during a presentation
 * and comes back before the auto-play wait begins. Tests that need another setting or fewer
 * letters change them in a different scene first, then load the reading scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "alphabet/letters/read_screen.h"
#include "data/content/read_alphabet_manager.h"
#include "frame/settings.h"
#include "platform/render/particle_system.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

// With 26 letters: the strip starts at 0.5 s and reveals a letter every 0.05 s; 0.9 s after the
// last the first grows for 0.2 s and its presentation begins.
constexpr double kFirstGrows = 0.5 + 26 * 0.05 + 0.9;
// The sum above is 0.5 + 1.3 + 0.9 = 2.7 s, so the first presentation begins at 2.9 s.
constexpr double kFirstPresentation = kFirstGrows + 0.2;
// A presentation: 2.0 s of steps, then touch comes back 2 s later, and auto-play moves on 3.5 s after that.
constexpr double kTouchBack = 2.0 + 2;
// 4 + 3.5 = 7.5 s from the start of one presentation to the next. The first letter is therefore
// left at 2.9 + 7.5 = 10.4 s.
constexpr double kAutoAdvance = kTouchBack + 3.5;
// Waits end on the first frame at or after their time.
constexpr double kFrame = 1.0 / 60;

ReadScreenScript& Read(Driver& d) { return ControllerAt<ReadScreenScript>(d, "ReadScene"); }

float ButtonScaleOf(const Driver& d, const std::string& button) { return d.LocalScale(button)->x; }

// Plays until the first letter has been presented and touch is back.
void UntilFirstLetterWaits(Driver& d) {
    // Advance takes a length of time, so the time already played is taken off the target of about
    // 6.93 s. Call it before that moment.
    d.Advance(kFirstPresentation + kTouchBack + 2 * kFrame - d.Now());
    // A failed ASSERT leaves this helper but not the test that called it, which runs on.
    ASSERT_TRUE(Read(d).isTouchEnable);
}

TEST(ReadScreen, OpensWithItsClipsAndRevealsTheStripOneLetterAtATime) {
    Driver d(LettersAt("ReadScene"));
    d.Frames(1);
    EXPECT_FALSE(Read(d).isTouchEnable);
    EXPECT_FALSE(d.IsActive("BackButton"));
    EXPECT_FALSE(d.IsActive("ReplayButton"));
    EXPECT_FALSE(d.IsActive("LeftArrowButton"));
    EXPECT_FALSE(d.IsActive("RightArrowButton"));
    EXPECT_FALSE(d.IsActive("NameTableWidget"));
    d.Advance(1.3);
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/Read", 0), 0.1, kFrame);
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/Alphabets", 0), 1.1, 2 * kFrame);
    // Half a second in the strip has been built; its buttons fade in one after the other.
    ASSERT_EQ(Read(d).arrBottoRow.size(), 26u);
    EXPECT_EQ(Read(d).iMaxIndexValues, 26);
    // A button's name is its number from 1 and its index from 0. At about 1.3 s the reveal, begun
    // at 0.5 s, is some sixteen letters along: the first is opaque, and the last waits until about
    // 1.75 s.
    EXPECT_GT(*d.Alpha("1_0"), 0.99f);
    EXPECT_LT(*d.Alpha("26_25"), 0.01f);
    EXPECT_EQ(d.Text("26_25/Label"), "Z");
    EXPECT_EQ(d.SpriteName("26_25"), "Letter_Button_Bg_2");
}

TEST(ReadScreen, TheFirstLetterGrowsAfterTheRevealAndIsPresentedStepByStep) {
    Driver d(LettersAt("ReadScene"));
    // Stops at about 2.67 s, just short of the growth. The next two steps reach 2.77 s, in the
    // middle of it, and 2.92 s, just past its end at 2.9 s.
    d.Advance(kFirstGrows - 2 * kFrame);
    EXPECT_FLOAT_EQ(ButtonScaleOf(d, "1_0"), 1);
    d.Advance(0.1);
    EXPECT_GT(ButtonScaleOf(d, "1_0"), 1);
    EXPECT_LT(ButtonScaleOf(d, "1_0"), 1.5f);
    d.Advance(0.15);
    EXPECT_FLOAT_EQ(ButtonScaleOf(d, "1_0"), 1.5f);
    EXPECT_TRUE(d.IsActive("Highligher"));

    // The steps: the letter and its sound, "for", the picture, the word and its tiles.
    d.Advance(kFirstPresentation + 2.2 - d.Now());
    // The other clips are measured from this one, heard 0.1 s into the presentation: "for" follows
    // at 1.1 s and the word at 2.0 s, the end of the steps.
    const double letter = *FirstHeard(d, "Sounds/onec/a_z/a", 0);
    EXPECT_NEAR(letter, kFirstPresentation + 0.1, 2 * kFrame);
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/for", 0), letter + 1, 2 * kFrame);
    const std::string word = *Read(d).currentWord->WordClipName();
    EXPECT_NEAR(*FirstHeard(d, "Sounds/onec/a_z words/" + word, 0), letter + 1.9, 2 * kFrame);
    EXPECT_EQ(d.Text("Alphabet"), "A");
    EXPECT_EQ(d.SpriteName("AlphabetImage"), *Read(d).currentWord->WordName());
    // One tile for each letter of the word.
    EXPECT_EQ(d.Find("NameTable")->children().size(), word.size());
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
    EXPECT_FALSE(d.IsActive("LeftArrowButton"));

    // Touch comes back two seconds after the last step.
    EXPECT_FALSE(Read(d).isTouchEnable);
    // Two frames before touch is due the back button is still hidden. Three frames later the
    // moment has just passed.
    d.Advance(kFirstPresentation + kTouchBack - 2 * kFrame - d.Now());
    EXPECT_FALSE(d.IsActive("BackButton"));
    d.Advance(3 * kFrame);
    EXPECT_TRUE(Read(d).isTouchEnable);
    EXPECT_TRUE(d.IsActive("BackButton"));
    EXPECT_TRUE(d.IsActive("ReplayButton"));
}

TEST(ReadScreen, DuringAPresentationStripArrowBackAndReplayTapsAreIgnored) {
    Driver d(LettersAt("ReadScene"));
    d.Advance(kFirstPresentation + 0.5);
    // The extra millisecond keeps sounds already made at this instant out of the checks that look
    // from here on.
    const double before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap("3_2"));
    // The tap sounds even when it is refused, so the clip alone does not show that a letter was
    // chosen. The index does.
    EXPECT_TRUE(d.Heard(kTapClip, before));
    EXPECT_EQ(Read(d).iIndex, 0);
    ASSERT_TRUE(d.Tap("RightArrowButton"));
    EXPECT_EQ(Read(d).iIndex, 0);
    d.Back();
    // A letter's clip comes 0.1 s into its presentation, so one second is long enough to show that
    // "c" was never started.
    d.Advance(1);
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    EXPECT_FALSE(FirstHeard(d, "Sounds/onec/a_z/c", before));
}

TEST(ReadScreen, TappingTheChosenLetterOnlyTaps) {
    Driver d(LettersAt("ReadScene"));
    UntilFirstLetterWaits(d);
    const double before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap("1_0"));
    // Long enough for the letter's clip to be heard, had the tap started the presentation again.
    d.Advance(1.5);
    EXPECT_EQ(TimesHeard(d, kTapClip, before), 1);
    EXPECT_FALSE(FirstHeard(d, "Sounds/onec/a_z/a", before));
    EXPECT_TRUE(Read(d).isTouchEnable);
}

TEST(ReadScreen, AutoPlayMovesOnAfterSevenAndAHalfSecondsAndWrapsToTheFirst) {
    Driver d(LettersAt("ReadScene"));
    ASSERT_TRUE(Settings::get().bAutoPlay());
    // Reaches 10.37 s, two frames before the advance at 10.4 s. The three frames after it carry
    // the clock just past.
    d.Advance(kFirstPresentation + kAutoAdvance - 2 * kFrame);
    EXPECT_EQ(Read(d).iIndex, 0);
    d.Advance(3 * kFrame);
    EXPECT_EQ(Read(d).iIndex, 1);
    EXPECT_FLOAT_EQ(ButtonScaleOf(d, "2_1"), 1.5f);
    EXPECT_FLOAT_EQ(ButtonScaleOf(d, "1_0"), 1);
    // The screen's own advance sounds the same clip as a tap on the strip.
    EXPECT_TRUE(d.Heard(kTapClip, d.Now() - kFrame));

    // From the last letter, the next is the first, with only its right arrow.
    d.Advance(kTouchBack + kFrame);
    // Taps are refused during a presentation, so the second letter's had to end first. The jump to
    // the last letter saves playing through the rest.
    ASSERT_TRUE(d.Tap("26_25"));
    d.Advance(kTouchBack + kFrame);
    EXPECT_TRUE(d.IsActive("LeftArrowButton"));
    EXPECT_FALSE(d.IsActive("RightArrowButton"));
    d.Advance(3.5);
    EXPECT_EQ(Read(d).iIndex, 0);
    // The letter's text is set during the steps, not at the moment of the advance, so the
    // presentation must be under way before it is read.
    d.Advance(1.2);
    EXPECT_EQ(d.Text("Alphabet"), "A");
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
    EXPECT_FALSE(d.IsActive("LeftArrowButton"));
}

TEST(ReadScreen, WithoutAutoPlayTheLetterStays) {
    Driver d(LettersAt("InGameScreen"));
    // Changed in another scene, so that the reading screen finds auto-play off from its very
    // start.
    Settings::get().bAutoPlay(false);
    d.world().LoadSceneNow("ReadScene");
    d.Advance(kFirstPresentation + kAutoAdvance + 3);
    EXPECT_EQ(Read(d).iIndex, 0);
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
}

TEST(ReadScreen, TheArrowsStepThroughTheLetters) {
    Driver d(LettersAt("ReadScene"));
    UntilFirstLetterWaits(d);
    ASSERT_TRUE(d.Tap("RightArrowButton"));
    EXPECT_EQ(Read(d).iIndex, 1);
    // A letter chosen by an arrow is presented at once, without the strip's opening waits, so
    // touch is back after 4 s.
    d.Advance(kTouchBack + kFrame);
    EXPECT_TRUE(d.IsActive("LeftArrowButton"));
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
    EXPECT_EQ(d.Text("Alphabet"), "B");
    ASSERT_TRUE(d.Tap("LeftArrowButton"));
    EXPECT_EQ(Read(d).iIndex, 0);
}

TEST(ReadScreen, WordTilesSoundTheirLetterAndThePictureItsWordWithABurst) {
    Driver d(LettersAt("ReadScene"));
    UntilFirstLetterWaits(d);
    const std::string word = *Read(d).currentWord->WordName();
    // Tiles are named after the word's letters as they are written, hence the first character
    // taken unchanged.
    const std::string tile = "NameTable/" + word.substr(0, 1);
    EXPECT_EQ(d.Text(tile + "/Label"), "A");
    EXPECT_FLOAT_EQ(d.LocalScale(tile)->y, 1);
    double before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap(tile));
    EXPECT_TRUE(d.Heard("Sounds/onec/a_z/a", before));

    before = d.Now() + 0.001;
    ASSERT_TRUE(d.Tap("AlphabetImage"));
    // The second tap comes before the first burst is over. Neither replaces the other: the clip
    // sounds twice and two bursts stand side by side.
    ASSERT_TRUE(d.Tap("AlphabetImage"));
    EXPECT_EQ(TimesHeard(d, "Sounds/onec/a_z words/" + *Read(d).currentWord->WordClipName(), before), 2);
    GameObject* burst = d.Find("AlphabetImage/fx_stars");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->GetComponent<ParticleSystem>()->settings.texture, "FX/FX_Textures/word/" + word);
    EXPECT_EQ(Read(d).fx_read, "FX/FX_Textures/word/" + word);
    int bursts = 0;
    // Find gives one object however many share the name, so the bursts are counted among the
    // children.
    for (const auto& child : d.Find("AlphabetImage")->children()) bursts += child->name() == "fx_stars" ? 1 : 0;
    EXPECT_EQ(bursts, 2);
    d.Advance(3.2);
    EXPECT_EQ(d.Find("AlphabetImage/fx_stars"), nullptr);
}

TEST(ReadScreen, ReplayKeepsTheWordAndANewChoiceDrawsAfresh) {
    Driver d(LettersAt("ReadScene"));
    UntilFirstLetterWaits(d);
    const std::string word = *Read(d).currentWord->WordName();
    ASSERT_TRUE(d.Tap("ReplayButton"));
    EXPECT_FALSE(Read(d).isTouchEnable);
    EXPECT_FALSE(d.IsActive("ReplayButton"));
    d.Advance(kTouchBack + kFrame);
    EXPECT_EQ(*Read(d).currentWord->WordName(), word);
    // Once for the first presentation and once for the replay.
    EXPECT_EQ(TimesHeard(d, "Sounds/onec/a_z/a", 0), 2);

    // "B" has four words; choosing it again and again shows more than one of them.
    std::set<std::string> shown;
    // Even turns choose "B" and odd turns go back to "A", because tapping the letter already
    // chosen starts nothing. That gives three draws for "B".
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(d.Tap(i % 2 == 0 ? "2_1" : "1_0"));
        d.Advance(kTouchBack + kFrame);
        if (i % 2 == 0) shown.insert(*Read(d).currentWord->WordName());
    }
    EXPECT_GT(shown.size(), 1u);
}

TEST(ReadScreen, TheExitPanelAndTheBackKey) {
    Driver d(LettersAt("ReadScene"));
    UntilFirstLetterWaits(d);
    // The back button opens the panel and calls off the auto-play advance.
    ASSERT_TRUE(d.Tap("BackButton"));
    EXPECT_TRUE(d.IsActive("ExitScreen"));
    ASSERT_TRUE(d.Tap("ExitScreen/Card/ResumeButton"));
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    // Longer than the rest of the auto-play wait, so an advance still pending after the panel
    // closed would have shown.
    d.Advance(kAutoAdvance);
    EXPECT_EQ(Read(d).iIndex, 0);

    // The back key opens and closes it, and leaves a pending advance alone.
    ASSERT_TRUE(d.Tap("RightArrowButton"));
    d.Advance(kTouchBack + kFrame);
    d.Back();
    EXPECT_TRUE(d.IsActive("ExitScreen"));
    d.Back();
    EXPECT_FALSE(d.IsActive("ExitScreen"));
    d.Back();
    EXPECT_TRUE(d.IsActive("ExitScreen"));
    d.Advance(3.5);
    EXPECT_EQ(Read(d).iIndex, 2);

    ASSERT_TRUE(d.Tap("ExitScreen/Card/ExitButton"));
    // The scene changes a moment after the tap, not with it: still here at 0.05 s, gone by 0.12 s.
    d.Advance(0.05);
    EXPECT_EQ(d.world().sceneName(), "ReadScene");
    d.Advance(0.07);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
}

TEST(ReadScreen, ASingleVisibleLetterHasNowhereToGo) {
    Driver d(LettersAt("InGameScreen"));
    const auto letters = ReadAlphabetManager::AllItems();
    for (const auto& letter : *letters)
        if (letter->Id() != "RID_05") letter->IsCanShow(false);
    d.world().LoadSceneNow("ReadScene");
    // With one letter the strip's share is a single 0.05 s, so the presentation begins at 1.65 s.
    // The wait runs two seconds beyond the moment an advance would come.
    d.Advance(0.5 + 0.05 + 0.9 + 0.2 + kAutoAdvance + 2);
    ASSERT_EQ(Read(d).iMaxIndexValues, 1);
    EXPECT_EQ(d.Text("Alphabet"), "E");
    EXPECT_FALSE(d.IsActive("RightArrowButton"));
    EXPECT_FALSE(d.IsActive("LeftArrowButton"));
    EXPECT_EQ(Read(d).iIndex, 0);
    EXPECT_TRUE(Read(d).isTouchEnable);
    // Heard once, so auto-play did not present the lone letter again either.
    EXPECT_EQ(TimesHeard(d, "Sounds/onec/a_z/e", 0), 1);
}

}  // namespace
}  // namespace meadow::testing
