// The write screen's own rules and timings: the strip, the presentation of a letter, the praise and
// the auto-advance, the arrows, the pause screen and the back key, and the lower-case offsets.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "alphabet/common/letter_strip.h"
#include "app/suites.h"
#include "frame/constants.h"
#include "frame/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/widget.h"
#include "tracing_scene.h"
#include "write_scene_driver.h"

namespace meadow::testing {
namespace {

// The first frame (when the screen starts) comes one step after the scene is built.
constexpr double kStart = 1.0 / 60;
// About 0.367 s on the driver's clock; the later moments of the opening are counted from here.
constexpr double kStripBuilt = kStart + 0.35;
// Three frames either side of a moment: within a frame per wait of the sequences measured.
constexpr double kSlack = 0.05;

// Advances to a moment on the driver's clock, so rounding in earlier waits does not add up over a
// long sequence.
void At(Driver& d, double t) { d.Advance(t - d.Now()); }

// Returns the fixed part of one side's anchor, which is what the screen shifts for tall and deep
// letters.
float AnchorOffset(Driver& d, const std::string& path, Side side) {
    auto* widget = d.Find(path)->GetComponent<UIRect>();
    return widget->anchor(side).absolute;
}

TEST(Opening, SoundsLayoutsAndTheMusicObject) {
    WriteScene scene;
    Driver& d = scene.d;
    d.Frames(1);
    EXPECT_NE(d.Find("LoopBGSoundManager"), nullptr);
    EXPECT_FALSE(d.IsActive("CrayonsPro"));
    EXPECT_FALSE(d.IsActive("StarsPro"));
    EXPECT_TRUE(d.IsActive("CrayonsFree"));
    EXPECT_TRUE(d.IsActive("StarsFree"));
    EXPECT_FALSE(d.IsActive("BackButton"));
    EXPECT_FALSE(d.IsActive("LeftArrowButton"));
    EXPECT_FALSE(d.IsActive("RightArrowButton"));
    EXPECT_EQ(d.Alpha("Letter"), 0.0f);
    EXPECT_FALSE(d.IsActive("Line_0"));
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
    EXPECT_EQ(d.Find("BackGround")->GetComponent<TextureWidget>()->shader, "Unlit/Transparent Colored");

    // Each timing is pinned from both sides: not yet at 0.05 s before the moment, done at 0.05 s
    // after it. Checking only afterwards would also accept a sound that came too early.
    At(d, kStart + 0.1 - kSlack);
    EXPECT_FALSE(d.Heard("Sounds/onec/Write", 0));
    At(d, kStart + 0.1 + kSlack);
    EXPECT_TRUE(d.Heard("Sounds/onec/Write", 0));
    At(d, kStart + 1.0 - kSlack);
    EXPECT_FALSE(d.Heard("Sounds/onec/Alphabets", 0));
    At(d, kStart + 1.0 + kSlack);
    EXPECT_TRUE(d.Heard("Sounds/onec/Alphabets", 0));
}

TEST(Strip, FadesInTileByTileThenTheFirstLetterIsEnlargedMarkedAndPresented) {
    WriteScene scene;
    Driver& d = scene.d;
    At(d, kStripBuilt - kSlack);
    EXPECT_EQ(d.Find("0_0"), nullptr);
    At(d, kStripBuilt + kSlack);
    EXPECT_EQ(scene.screen().iMaxIndexValues, 26);
    std::vector<std::string> backgrounds;
    for (int n = 0; n < 26; ++n) {
        // With the whole alphabet enabled, a letter's number equals its place, hence names such as
        // "4_4".
        const std::string tile = std::to_string(n) + "_" + std::to_string(n);
        ASSERT_NE(d.Find(tile), nullptr) << tile;
        EXPECT_EQ(d.Text(tile), std::string(1, static_cast<char>('A' + n)));
        backgrounds.push_back(*d.SpriteName(tile));
    }
    // Six backgrounds in turn: "a" and "g" take the first, any six neighbours all differ.
    EXPECT_EQ(backgrounds[0], "Letter_Button_Bg_1");
    EXPECT_EQ(backgrounds[6], "Letter_Button_Bg_1");
    // Slides a window of six over the 26 tiles, from tiles 0 to 5 up to tiles 20 to 25. Six
    // different names in a window mean no background repeats within it.
    for (std::size_t n = 0; n + 6 <= backgrounds.size(); ++n) {
        const std::set<std::string> six(backgrounds.begin() + static_cast<long>(n), backgrounds.begin() + static_cast<long>(n) + 6);
        EXPECT_EQ(six.size(), 6u) << "from tile " << n;
    }
    // The tile already exists at this point but is still transparent, so finding it says nothing
    // about its fade.
    EXPECT_EQ(d.Alpha("25_25"), 0.0f);
    At(d, kStripBuilt + 0.05 + kSlack);
    EXPECT_EQ(d.Alpha("0_0"), 1.0f) << "the first tile fades in at once, over 0.05 s";
    // Tile p fades in 0.05 x p after the strip is built.
    At(d, kStripBuilt + 25 * 0.05 - kSlack);
    EXPECT_EQ(d.Alpha("25_25"), 0.0f);
    At(d, kStripBuilt + 25 * 0.05 + 0.05 + kSlack);
    EXPECT_EQ(d.Alpha("25_25"), 1.0f);

    // 26 x 0.05 + 0.9 s after the strip: enlarged; 0.1 s later: marked and presented.
    const double enlarged = kStripBuilt + 26 * 0.05 + 0.9;
    At(d, enlarged - kSlack);
    EXPECT_EQ(*d.LocalScale("0_0"), (Vec3{1, 1, 1}));
    // About 0.083 s after the enlarging starts: late enough for the 0.05 s scaling to be over,
    // early enough that the mark, due at 0.1 s, must still be missing.
    At(d, enlarged + 0.05 + 2.0 / 60);
    EXPECT_EQ(*d.LocalScale("0_0"), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_FALSE(d.IsActive("Highligher"));
    At(d, enlarged + 0.1 + kSlack);
    EXPECT_TRUE(d.IsActive("Highligher"));
    EXPECT_EQ(*d.LocalPosition("Highligher"),
              HighlighterPositionFor(*scene.screen().m_Table, *d.Find("0_0")));
    EXPECT_TRUE(scene.screen().isDrawEnable) << "drawing is on from the start of a presentation";
    // Touch stays off while drawing is already on; it comes on when the letter has reached its
    // place, as the presentation test checks.
    EXPECT_FALSE(scene.screen().isTouchEnable);
}

TEST(Presentation, NamesTheLetterFadesItInAtTheCentreThenSlidesItInWithItsOutlineAndCheckpoints) {
    WriteScene scene;
    Driver& d = scene.d;
    // About 2.667 s on the clock. The stages below follow from it: named at 2.767, sliding from
    // 4.267, in place at 4.767.
    const double presented = kStripBuilt + 26 * 0.05 + 0.9 + 0.1;
    At(d, presented + kSlack);
    // In the middle of the screen: the letter's parent sits 137 to the left of it.
    const float parentX = d.Find("Play1Widget")->transform().localPosition().x;
    // Positions are local to the shifted parent, so the negated parent offset is what puts the
    // letter at the middle of the screen.
    EXPECT_EQ(*d.LocalPosition("Letter"), (Vec3{-parentX, 0, 1}));
    EXPECT_EQ(*d.LocalPosition("LineAlphabets"), (Vec3{-parentX, 0, 1}));
    EXPECT_EQ(d.Alpha("Letter"), 0.0f);

    const double named = presented + 0.1;
    At(d, named + kSlack);
    EXPECT_EQ(d.Text("Letter"), "A");
    EXPECT_EQ(d.Text("OutLine"), "A");
    // The search starts just before the expected moment, so a clip played earlier in the opening
    // would not satisfy it.
    EXPECT_TRUE(d.Heard("Sounds/onec/writealetter_mediaum_daisy", named - kSlack));
    EXPECT_FALSE(d.IsActive("LeftArrowButton"));
    // The first letter has nothing before it, so only the right arrow appears.
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
    At(d, named + 0.5 + kSlack);
    EXPECT_EQ(d.Alpha("Letter"), 1.0f);

    const double slides = named + 1.5;
    At(d, slides - kSlack);
    EXPECT_FALSE(d.IsActive("Line_0"));
    EXPECT_FALSE(d.IsActive("Points_A"));
    EXPECT_FALSE(d.Heard("Sounds/onec/a_z/a", 0));
    At(d, slides + kSlack);
    EXPECT_TRUE(d.Heard("Sounds/onec/a_z/a", slides - kSlack));
    EXPECT_TRUE(d.IsActive("Line_0"));
    EXPECT_FALSE(d.IsActive("Line_1"));
    EXPECT_TRUE(d.IsActive("Points_A"));
    EXPECT_FALSE(d.IsActive("Points_a"));
    // The total that the tracing is counted against is taken from the group just shown, one point
    // per child.
    EXPECT_EQ(Settings::get().iMaxPointInAlph,
              static_cast<int>(d.Find("Points_A")->children().size()));
    // The back button waits for the slide to end; while it is hidden, the back key and the strip
    // are meant to be without effect.
    EXPECT_FALSE(d.IsActive("BackButton"));

    At(d, slides + 0.5 + kSlack);
    EXPECT_EQ(*d.LocalPosition("Letter"), (Vec3{0, 0, 1}));
    EXPECT_EQ(*d.LocalPosition("LineAlphabets"), (Vec3{0, 0, 1}));
    EXPECT_TRUE(d.IsActive("BackButton"));
    // From here the child can trace, which is why the driver's wait for the first letter ends
    // shortly after this moment.
    EXPECT_TRUE(scene.screen().isTouchEnable);
}

// The checkpoint dots of `letter` that are drawn now.
int DotsShown(Driver& d, char letter) {
    int shown = 0;
    // Inactive sprites are fetched as well and then filtered, so a hidden group gives 0. A dot
    // counts only if its whole parent chain is active and its final alpha is above zero.
    for (Sprite* dot : d.Find(std::string("Points_") + letter)->GetComponentsInChildren<Sprite>(true))
        shown += dot->gameObject().activeInHierarchy() && dot->finalAlpha() > 0 ? 1 : 0;
    return shown;
}

// One way to start a presentation: words for the failure message, the object to tap, and the
// letter that must follow.
struct NextPresentation {
    const char* how;
    const char* tapped;
    char next;
};

class DotsOfTheLetterBefore : public ::testing::TestWithParam<NextPresentation> {};

// With the dots shown, a new presentation clears the sheet of the dots before it at once; the
// letter's own dots come with its outline when it slides in.
TEST_P(DotsOfTheLetterBefore, GoAtOnceAndTheNewOnesComeWithTheSlide) {
    const NextPresentation& next = GetParam();
    WriteScene scene({.dots = true, .autoPlay = false});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    ASSERT_GT(DotsShown(d, 'A'), 0);
    // The replay button appears only 2 s after three stars, so this case raises the flag itself
    // and waits for the button.
    if (std::string(next.tapped) == "ReplayButton") {
        Settings::get().isGotThreeStars(true);
        d.Advance(2.0 + kSlack);
    }
    ASSERT_TRUE(d.Tap(next.tapped)) << d.lastError();
    // Taken after the tap, because the presentation's 0.1 + 1.5 s before the slide run from there.
    const double tapped = d.Now();
    const double slides = tapped + 0.1 + 1.5;
    // Looks at every frame up to the slide, since a dot that flashes for one frame would slip past
    // a check at the end.
    while (d.Now() < slides - kSlack) {
        // For a replay the next letter is A itself, so its dots are counted once instead of twice.
        ASSERT_EQ(DotsShown(d, 'A') + (next.next == 'A' ? 0 : DotsShown(d, next.next)), 0)
            << next.how << ": dots on the sheet " << d.Now() - tapped << " s after the tap";
        d.Frames(1);
    }
    At(d, slides + kSlack);
    // A full count is required, one visible dot per checkpoint, rather than merely some dots.
    EXPECT_EQ(DotsShown(d, next.next), static_cast<int>(d.Find(std::string("Points_") + next.next)->children().size()));
    if (next.next != 'A') {
        EXPECT_EQ(DotsShown(d, 'A'), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Presentations, DotsOfTheLetterBefore,
                         ::testing::Values(NextPresentation{"the next arrow", "RightArrowButton", 'B'},
                                           NextPresentation{"a strip tile", "3_3", 'D'},
                                           NextPresentation{"the replay", "ReplayButton", 'A'}),
                         [](const auto& param) { return std::string(param.param.tapped); });

TEST(Praise, ThreeStarsBringPraiseThenReplayThenTheNextLetter) {
    WriteScene scene;
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    // A short stroke brings up the eraser, so that its disappearance below is a real change.
    d.Press({100, 0});
    d.Move({120, 10});
    d.Release();
    ASSERT_TRUE(d.IsActive("EraserButton"));

    // Raising the flag by hand stands in for a full trace, which keeps this test about the
    // screen's timing alone.
    Settings::get().isGotThreeStars(true);
    d.Frames(1);
    // Measured after the frame in which the screen took the flag; the praise at 0.5 s, the buttons
    // at 2 s and the next letter at 5.5 s count from here.
    const double done = d.Now();
    EXPECT_FALSE(Settings::get().isGotThreeStars());
    EXPECT_FALSE(d.IsActive("BackButton"));
    EXPECT_FALSE(d.IsActive("EraserButton"));
    EXPECT_FALSE(d.IsActive("ReplayButton"));

    At(d, done + 0.5 - kSlack);
    EXPECT_FALSE(scene.screen().isRadyToShowActionScreen);
    // The outline stays up until the praise starts and goes in the same step.
    EXPECT_TRUE(d.IsActive("LineAlphabets"));
    At(d, done + 0.5 + kSlack);
    EXPECT_TRUE(scene.screen().isRadyToShowActionScreen);
    EXPECT_FALSE(d.IsActive("LineAlphabets"));
    EXPECT_TRUE(PraiseHeard(d, done).has_value());

    At(d, done + 2.0 - kSlack);
    EXPECT_FALSE(d.IsActive("ReplayButton"));
    At(d, done + 2.0 + kSlack);
    EXPECT_TRUE(d.IsActive("ReplayButton"));
    EXPECT_TRUE(d.IsActive("BackButton"));
    EXPECT_FALSE(d.IsActive("EraserButton"));

    // Auto-play: 3.5 s later, the next letter.
    At(d, done + 5.5 - kSlack);
    // At 5.45 s the index must still be 0; one tenth of a second later it is 1, the old tile is
    // back to normal size and the new one is enlarged.
    EXPECT_EQ(scene.screen().iIndex, 0);
    At(d, done + 5.5 + kSlack);
    EXPECT_EQ(scene.screen().iIndex, 1);
    EXPECT_EQ(*d.LocalScale("1_1"), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(*d.LocalScale("0_0"), (Vec3{1, 1, 1}));
    EXPECT_FALSE(scene.screen().isRadyToShowActionScreen);
    EXPECT_FALSE(d.IsActive("ReplayButton"));
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "B");
    EXPECT_TRUE(d.IsActive("Points_B"));
}

TEST(Praise, ALetterPickedDuringThePraiseIsNotTakenOverByIt) {
    WriteScene scene;
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    Settings::get().isGotThreeStars(true);
    d.Frames(1);
    const double done = d.Now();
    // The tap falls in the 0.5 s between the flag and the praise, so the waiting praise has to be
    // dropped along with its later steps.
    ASSERT_TRUE(d.Tap("3_3"));
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "D");
    EXPECT_FALSE(PraiseHeard(d, done).has_value());
    EXPECT_FALSE(scene.screen().isRadyToShowActionScreen) << "drawing stays on for the new letter";
    EXPECT_TRUE(d.IsActive("Line_3"));
    // Together with the presentation this passes 8 s, well beyond the 5.5 s at which the dropped
    // praise would have moved on.
    d.Advance(6);
    EXPECT_EQ(scene.screen().iIndex, 3) << "and no advance was scheduled";
    EXPECT_FALSE(d.IsActive("ReplayButton"));
}

TEST(Praise, AFlagLeftStoredByAnEarlierRunIsNotTakenForThisLetter) {
    // The driver is built directly because WriteScene loads the scene in its constructor, and the
    // flag has to be stored before that load.
    Driver d({.registerScenes = RegisterLettersSuite});
    Settings::get().isGotThreeStars(true);
    d.world().LoadSceneNow("WriteScene");
    d.Advance(kFirstLetterReady);
    EXPECT_FALSE(Settings::get().isGotThreeStars());
    EXPECT_FALSE(PraiseHeard(d, 0).has_value());
    auto& screen = *d.Find("WriteSceenScript")->GetComponent<WriteSceenScript>();
    EXPECT_FALSE(screen.isRadyToShowActionScreen);
    d.Press({-137, -114});
    d.Move({-120, -100});
    d.Release();
    // One drag leaves one line object; a screen that had taken the old flag for this letter would
    // be in its praise state instead.
    EXPECT_EQ(d.Find("Lines")->children().size(), 1u) << "the first letter can be drawn";
}

// Over the draws 0 to 101, a third are multiples of 3 (CheerUp), 14 of the rest multiples of 5
// (Great) and the other half well_done. Each raised flag brings one praise and one draw; over
// seeds, and over the letters done in a game, each clip is heard about as often as its share.
TEST(Praise, TheClipsSpreadOverSeedsAsTheirShareOfTheDraws) {
    // Eight seeds with twelve praises each give 96 draws, enough for the shares to show.
    constexpr int kSeeds = 8;
    constexpr int kPraisesEach = 12;
    std::map<std::string, int> heard;
    std::set<std::string> firstOfSeed;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        // Without auto-play the screen stays on the same letter, so the flag can be raised again
        // and again in one scene.
        WriteScene scene({.autoPlay = false, .seed = seed});
        scene.WaitForFirstLetter();
        for (int praise = 0; praise < kPraisesEach; ++praise) {
            const double raised = scene.d.Now();
            Settings::get().isGotThreeStars(true);
            // 0.55 s covers the wait before the clip, and the search from the raised moment leaves
            // out the praise of the round before.
            scene.d.Advance(0.5 + kSlack);
            const auto clip = PraiseHeard(scene.d, raised);
            ASSERT_TRUE(clip.has_value()) << "seed " << seed << ", praise " << praise + 1;
            ++heard[*clip];
            // Only the first clip of each seed goes in here; a set of one would mean that the seed
            // has no effect on the opening praise.
            if (praise == 0) firstOfSeed.insert(*clip);
        }
    }
    constexpr double kDraws = kSeeds * kPraisesEach;
    EXPECT_GE(firstOfSeed.size(), 2u) << "the first praise of a game differs from seed to seed";
    // The expected counts out of 96 are 32, about 13.2 and about 50.8. The wide margins allow for
    // chance while still catching a clip that is never or nearly always chosen.
    EXPECT_NEAR(heard["Sounds/onec/CheerUp"], kDraws * 34 / 102, 14);
    EXPECT_NEAR(heard["Sounds/onec/Great"], kDraws * 14 / 102, 10);
    EXPECT_NEAR(heard["Sounds/onec/well_done"], kDraws * 54 / 102, 15);
}

TEST(Praise, AtTheLastLetterAutoPlayWrapsToTheFirst) {
    WriteScene scene({.enabled = {3, 7, 11}});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    EXPECT_EQ(scene.screen().iMaxIndexValues, 3);
    // Place 2 is the last of the three tiles, so the left arrow shows and the right one does not.
    ASSERT_TRUE(d.Tap("11_2"));
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "L");
    EXPECT_TRUE(d.IsActive("LeftArrowButton"));
    EXPECT_FALSE(d.IsActive("RightArrowButton"));
    Settings::get().isGotThreeStars(true);
    // Praise, buttons and auto-play wait in a row: 5.55 s with the slack.
    d.Advance(0.5 + 1.5 + 3.5 + kSlack);
    EXPECT_EQ(scene.screen().iIndex, 0);
    // The index is a place in the strip and the ID a letter number: place 0 holds letter 3, which
    // is D.
    EXPECT_EQ(scene.screen().iID, 3);
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "D");
}

TEST(Praise, WithoutAutoPlayTheScreenWaitsInThePraise) {
    WriteScene scene({.autoPlay = false});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    Settings::get().isGotThreeStars(true);
    // More than twice the 5.5 s an automatic advance would take.
    d.Advance(12);
    EXPECT_EQ(scene.screen().iIndex, 0);
    EXPECT_TRUE(scene.screen().isRadyToShowActionScreen);
    EXPECT_TRUE(d.IsActive("ReplayButton"));
}

TEST(Pause, TheBackKeyDuringThePraiseOpensThePauseScreenAndCancelsTheAdvanceForGood) {
    WriteScene scene;
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    Settings::get().isGotThreeStars(true);
    // At 2.05 s the buttons are back and the 3.5 s wait for the next letter has begun, which is
    // the wait that the back key must cancel.
    d.Advance(2.0 + kSlack);
    ASSERT_TRUE(d.IsActive("BackButton"));
    d.Back();
    EXPECT_TRUE(d.IsActive("PauseScreen"));
    EXPECT_FALSE(scene.screen().isDrawEnable);
    EXPECT_TRUE(Settings::get().isPauseScreenOpen);
    EXPECT_FALSE(d.IsActive("Lines")) << "the strokes, drawn above the UI, hide under the pause screen";
    // Longer than the rest of that wait, so an advance still running behind the pause screen would
    // show in the index.
    d.Advance(4);
    EXPECT_EQ(scene.screen().iIndex, 0);
    ASSERT_TRUE(d.Tap("ResumeButton")) << d.lastError();
    EXPECT_TRUE(d.Heard("Sounds/onec/ButtonTap", d.Now() - 0.1));
    EXPECT_FALSE(d.IsActive("PauseScreen"));
    EXPECT_TRUE(d.IsActive("Lines"));
    EXPECT_TRUE(scene.screen().isDrawEnable);
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
    // A second long wait after resuming tells a cancelled advance from one that was merely held
    // up.
    d.Advance(6);
    EXPECT_EQ(scene.screen().iIndex, 0) << "resume does not restart the advance";
}

TEST(Pause, TheBackKeyClosesThePauseScreenAndDoesNothingDuringAPresentation) {
    WriteScene scene;
    Driver& d = scene.d;
    // 3.2 s lies inside the first presentation, which runs from about 2.67 to 4.77 s, so the back
    // button is still hidden.
    d.Advance(3.2);
    ASSERT_FALSE(d.IsActive("BackButton"));
    d.Back();
    EXPECT_FALSE(d.IsActive("PauseScreen"));
    scene.WaitForFirstLetter();
    d.Back();
    EXPECT_TRUE(d.IsActive("PauseScreen"));
    // The same key opens and closes the pause screen, and closing it must also restore drawing and
    // clear the stored pause state.
    d.Back();
    EXPECT_FALSE(d.IsActive("PauseScreen"));
    EXPECT_TRUE(scene.screen().isDrawEnable);
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
}

TEST(Pause, ThePauseButtonOpensItAndExitGoesToTheMenu) {
    WriteScene scene;
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    ASSERT_TRUE(d.Tap("BackButton"));
    EXPECT_TRUE(d.Heard("Sounds/onec/ButtonTap", d.Now() - 0.1));
    EXPECT_TRUE(d.IsActive("PauseScreen"));
    EXPECT_TRUE(Settings::get().isPauseScreenOpen);
    ASSERT_TRUE(d.Tap("ExitButton"));
    // The scene does not change within the tap itself; the menu follows after a short delay,
    // within 0.15 s.
    EXPECT_EQ(d.world().sceneName(), "WriteScene");
    d.Advance(0.15);
    EXPECT_EQ(d.world().sceneName(), "ModeScene");
    // The setting outlives the scene, so leaving through the pause screen has to clear it as well.
    EXPECT_FALSE(Settings::get().isPauseScreenOpen);
}

TEST(Strip, TheCurrentLetterAndTapsDuringAPresentationChangeNothing) {
    WriteScene scene;
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("0_0"));
    EXPECT_TRUE(d.Heard("Sounds/onec/ButtonTap", before));
    d.Frames(2);
    // A new presentation would start by making the letter transparent, so full alpha shows that
    // none began.
    EXPECT_EQ(d.Alpha("Letter"), 1.0f) << "no new presentation";
    EXPECT_TRUE(d.IsActive("BackButton"));

    ASSERT_TRUE(d.Tap("1_1"));
    const double duringPresentation = d.Now();
    // This tap comes while letter 1 is being presented: the button sound plays, but the index
    // stays at 1.
    ASSERT_TRUE(d.Tap("2_2"));
    EXPECT_TRUE(d.Heard("Sounds/onec/ButtonTap", duringPresentation));
    EXPECT_EQ(scene.screen().iIndex, 1);
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "B");
    ASSERT_TRUE(d.Tap("2_2"));
    EXPECT_EQ(scene.screen().iIndex, 2) << "accepted again once the back button shows";
}

TEST(Strip, PickingAnotherLetterClearsTheTracing) {
    WriteScene scene({.upperCase = true});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    const auto strokes = scene.StrokesOnScreen('A');
    d.Press(strokes[0].front());
    for (const Vec2& p : strokes[0]) d.Move(p);
    d.Release();
    // The first stroke alone lights one star, so there is partial progress to clear when another
    // letter is picked.
    ASSERT_EQ(LitStars(d), "1");
    ASSERT_TRUE(d.Tap("4_4"));
    // One frame is enough: stars, count, lines and eraser are reset at once, not when the new
    // letter slides in.
    d.Frames(1);
    EXPECT_EQ(LitStars(d), "");
    EXPECT_EQ(Settings::get().iCollectPointCountInAlph, 0);
    EXPECT_TRUE(d.Find("Lines")->children().empty());
    EXPECT_FALSE(d.IsActive("EraserButton"));
    d.Advance(kPresentation);
    EXPECT_TRUE(d.IsActive("Points_E"));
    EXPECT_FALSE(d.IsActive("Points_A"));
}

TEST(Replay, ErasesAndPresentsTheSameLetterAgain) {
    WriteScene scene({.autoPlay = false});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    scene.Trace('A');
    ASSERT_EQ(LitStars(d), "123");
    // Just past the 2 s at which the replay button appears.
    d.Advance(2.1);
    ASSERT_TRUE(d.Tap("ReplayButton")) << d.lastError();
    d.Frames(1);
    EXPECT_EQ(LitStars(d), "");
    EXPECT_FALSE(scene.screen().isRadyToShowActionScreen);
    EXPECT_TRUE(d.Find("Lines")->children().empty());
    EXPECT_FALSE(d.IsActive("ReplayButton"));
    // The letter starts out transparent again, the sign of a fresh presentation.
    EXPECT_EQ(d.Alpha("Letter"), 0.0f);
    d.Advance(kPresentation);
    EXPECT_EQ(scene.screen().iIndex, 0);
    EXPECT_TRUE(d.IsActive("Line_0"));
    // Tracing the same letter twice shows that its checkpoints can be collected again after a
    // replay.
    scene.Trace('A');
    EXPECT_EQ(LitStars(d), "123") << "the third star lights again";
    EXPECT_TRUE(scene.FlagWasRaised());
}

TEST(Replay, ALetterPickedWhileTheReplayPresentsReplacesThatPresentation) {
    WriteScene scene({.autoPlay = false});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    Settings::get().isGotThreeStars(true);
    d.Advance(2.1);
    ASSERT_TRUE(d.Tap("ReplayButton"));
    // Half a second into the replay, before its letter sound at 1.6 s, so a replay left running
    // would still name A.
    d.Advance(0.5);
    const double picked = d.Now();
    ASSERT_TRUE(d.Tap("2_2")) << "the strip takes taps during a replay";
    d.Advance(3);
    int named = 0;
    // Counts clips whose path starts with the letter folder. The window reaches back 0.6 s to take
    // in the replay tap, and the 3 s wait leaves time for both presentations to speak if both were
    // running.
    for (const HeardSound& sound : d.HeardSince(picked - 0.6)) named += sound.path.rfind("Sounds/onec/a_z/", 0) == 0;
    EXPECT_EQ(named, 1) << "one presentation names one letter";
    EXPECT_EQ(d.Text("Letter"), "C");
    EXPECT_EQ(*d.LocalPosition("Letter"), (Vec3{0, 0, 1}));
}

// Walks a strip of three from end to end and one step back: each end hides its outward arrow, and
// the middle shows both.
TEST(Arrows, FollowThePlaceInTheStripAndStepThroughIt) {
    WriteScene scene({.enabled = {0, 1, 2}});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    EXPECT_FALSE(d.IsActive("LeftArrowButton"));
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
    ASSERT_TRUE(d.Tap("RightArrowButton"));
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "B");
    EXPECT_TRUE(d.IsActive("LeftArrowButton"));
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
    ASSERT_TRUE(d.Tap("RightArrowButton"));
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "C");
    EXPECT_TRUE(d.IsActive("LeftArrowButton"));
    EXPECT_FALSE(d.IsActive("RightArrowButton"));
    ASSERT_TRUE(d.Tap("LeftArrowButton"));
    d.Advance(kPresentation);
    EXPECT_EQ(d.Text("Letter"), "B");
}

TEST(Arrows, WithOneLetterTheRightArrowShowsAndDoesNothing) {
    WriteScene scene({.enabled = {5}});
    Driver& d = scene.d;
    scene.WaitForFirstLetter();
    // The only letter is first and last at once, yet the right arrow is expected to show here,
    // unlike at the end of a longer strip.
    EXPECT_TRUE(d.IsActive("RightArrowButton"));
    ASSERT_TRUE(d.Tap("RightArrowButton"));
    d.Frames(2);
    EXPECT_EQ(d.Alpha("Letter"), 1.0f) << "no new presentation";
    EXPECT_TRUE(d.IsActive("BackButton"));
    Settings::get().isGotThreeStars(true);
    // Longer than the 5.5 s to an automatic advance, which has no other letter to go to.
    d.Advance(8);
    EXPECT_EQ(scene.screen().iIndex, 0);
    EXPECT_EQ(d.Text("Letter"), "F");
    EXPECT_TRUE(scene.screen().isRadyToShowActionScreen) << "auto-play stays on the only letter";
}

// The expected bottom and top anchor offsets of a strip label for one lower-case letter.
struct Offsets {
    char letter;
    float bottom, top;
};

class LowerCaseLabels : public ::testing::TestWithParam<Offsets> {};

TEST_P(LowerCaseLabels, StripLabelsSitByHowTheLetterReachesUpOrDown) {
    const Offsets& expected = GetParam();
    WriteScene scene({.upperCase = false});
    Driver& d = scene.d;
    // The labels are placed when the strip is built, so there is no need to wait for the first
    // presentation.
    d.Advance(kStripBuilt + kSlack);
    const int n = expected.letter - 'a';
    // For g the number is 6, which makes the path "6_6/Label".
    const std::string label = std::to_string(n) + "_" + std::to_string(n) + "/Label";
    EXPECT_EQ(d.Text(label), std::string(1, expected.letter));
    EXPECT_EQ(AnchorOffset(d, label, Side::Bottom), expected.bottom);
    EXPECT_EQ(AnchorOffset(d, label, Side::Top), expected.top);
}

// Covers the groups by shape: deep g and p, tall b and l, j with its own pair, t with no shift,
// and small a and w.
INSTANTIATE_TEST_SUITE_P(Letters, LowerCaseLabels,
                         ::testing::Values(Offsets{'g', 8, 4}, Offsets{'p', 8, 4}, Offsets{'b', 0, -4},
                                           Offsets{'l', 0, -4}, Offsets{'j', 6, -4}, Offsets{'t', 0, 0},
                                           Offsets{'a', 4, 0}, Offsets{'w', 4, 0}));

TEST(PlayWidgets, FollowTallAndDeepLowerCaseLettersOnlyInLowerCase) {
    for (bool upper : {false, true}) {
        SCOPED_TRACE(upper ? "upper case" : "lower case");
        WriteScene scene({.upperCase = upper});
        Driver& d = scene.d;
        scene.WaitForFirstLetter();
        if (upper) {
            EXPECT_EQ(AnchorOffset(d, "6_6/Label", Side::Bottom), 0);
        }
        // Tiles 6, 1 and 2 are g, b and c. Ending on c checks that the offset left by b returns to
        // 0, and A is avoided because tapping the current letter presents nothing.
        for (auto [tile, offset] : {std::pair{6, 50.0f}, std::pair{1, -50.0f}, std::pair{2, 0.0f}}) {
            ASSERT_TRUE(d.Tap(std::to_string(tile) + "_" + std::to_string(tile)));
            d.Advance(kPresentation);
            const float expected = upper ? 0 : offset;
            for (const char* play : {"Play1Widget", "Play3Widget"}) {
                // Top and bottom carry the same offset, so the widget moves up or down without
                // changing its height.
                EXPECT_EQ(AnchorOffset(d, play, Side::Top), expected) << play << " letter " << tile;
                EXPECT_EQ(AnchorOffset(d, play, Side::Bottom), expected) << play << " letter " << tile;
            }
        }
    }
}

}  // namespace
}  // namespace meadow::testing
