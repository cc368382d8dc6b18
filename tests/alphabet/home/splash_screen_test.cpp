#include <gtest/gtest.h>

#include <memory>

#include "frame/kit/grown_up_hold.h"
#include "frame/kit/hint_finger.h"
#include "alphabet/home/home_links.h"
#include "alphabet/home/splash_screen.h"
#include "data/storage/local_storage.h"
#include "frame/settings.h"
#include "platform/audio/audio_source.h"
#include "platform/services/recording_address_opener.h"
#include "platform/services/scripted_alert_dialog.h"
#include "platform/services/services.h"
#include "tests/alphabet/letters_driver.h"

namespace meadow::testing {
namespace {

void GoToMenuAndBack(Driver& d) {
    ASSERT_TRUE(d.Tap("PlayButton"));
    d.Advance(0.4);
    ASSERT_EQ(d.world().sceneName(), "ModeScene");
    ASSERT_TRUE(d.Tap("BackButton"));
    d.Advance(0.2);
    ASSERT_EQ(d.world().sceneName(), "InGameScreen");
}

TEST(HomeScreen, TheIntroShowsTheLogoThenTheButtons) {
    Driver d(LettersAt("InGameScreen"));
    d.Frames(1);
    EXPECT_FALSE(d.IsActive("LogoWidget"));
    EXPECT_FALSE(d.IsActive("SoundButton"));
    EXPECT_FALSE(d.IsActive("MoreButton"));
    EXPECT_FALSE(d.IsActive("Animation_abcdefg"));
    EXPECT_TRUE(d.IsActive("PlayButton"));
    EXPECT_TRUE(d.IsActive("ParentSectionButton"));
    d.Advance(0.25);
    EXPECT_TRUE(d.IsActive("LogoWidget"));
    EXPECT_FALSE(d.IsActive("SoundButton"));
    d.Advance(0.2);
    EXPECT_TRUE(d.IsActive("SoundButton"));
    EXPECT_TRUE(d.IsActive("MoreButton"));
    // The anchors the screen sets: the play button 160 units below the middle.
    EXPECT_NEAR(d.UiPointOf("PlayButton")->y, -160, 0.5f);
}

// The more-apps button opens only for a grown-up's hold, so the finger never invites a child to it.
TEST(HomeScreen, TheFingerPointsAtPlayUntilItIsTappedAndNeverAtAGrownUpButton) {
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.6);
    EXPECT_TRUE(d.IsActive("FingerPoint"));
    EXPECT_EQ(ParentName(d, "FingerPoint"), "PlayButton");
    // It keeps coming back while the child stays: shown, faded in, pulsing, faded out, again.
    d.Advance(2.5);
    EXPECT_GT(*d.Alpha("FingerPoint"), 0.3f);
    d.Advance(5);
    EXPECT_LT(*d.Alpha("FingerPoint"), 0.05f);
    EXPECT_EQ(ParentName(d, "FingerPoint"), "PlayButton");

    // Back from the menu, with the more-apps button never opened, on every return.
    for (int visit = 0; visit < 2; ++visit) {
        GoToMenuAndBack(d);
        d.Advance(kFingerRoundSeconds + 1);
        EXPECT_FALSE(d.IsActive("FingerPoint")) << "visit " << visit;
        EXPECT_NE(ParentName(d, "FingerPoint"), "MoreButton");
    }
    EXPECT_FALSE(Settings::get().bTapOnMoreButton);
}

// A hint never runs under an overlay: the parent section opened while the finger fades in hides
// it and holds the hint where it was, however long it stays open; closed, the hint goes on.
TEST(HomeScreen, TheFingerStandsStillHiddenUnderTheParentSectionAndGoesOnWhenItCloses) {
    Driver d(LettersAt("InGameScreen"));
    // The hint starts at 0.4 s: the finger shows at once and fades in over 1 s from 2.4 s. The
    // 2 s hold that opens the parent section, from 0.5 s, ends a little into the fade.
    d.Advance(0.5);
    PressAndHold(d, "ParentSectionButton", GrownUpHold::kHoldSeconds + 0.1);
    ASSERT_TRUE(d.IsActive("ParentSectionContainer"));
    ASSERT_EQ(ParentName(d, "FingerPoint"), "PlayButton");
    const float alphaWhenCovered = *d.Alpha("FingerPoint");
    ASSERT_GT(alphaWhenCovered, 0);
    ASSERT_LT(alphaWhenCovered, 0.5f);
    for (int check = 0; check < 4; ++check) {
        d.Advance(kFingerRoundSeconds);  // long past the round's end and the next round's start
        EXPECT_FALSE(d.IsActive("FingerPoint")) << "the hint runs under the parent section";
    }

    ASSERT_TRUE(d.Tap("ParentSectionContainer/Card/CloseButton"));
    ASSERT_FALSE(d.IsActive("ParentSectionContainer"));
    EXPECT_TRUE(d.IsActive("FingerPoint"));
    EXPECT_NEAR(*d.Alpha("FingerPoint"), alphaWhenCovered, 0.05f);
    // The fade goes on for what was left of its second, then the 3 s pulse and the fade out.
    d.Advance(1 - alphaWhenCovered + 0.05);
    EXPECT_GT(*d.Alpha("FingerPoint"), 0.99f);
    d.Advance(2.9);
    EXPECT_GT(*d.Alpha("FingerPoint"), 0.9f);
    d.Advance(1.2);
    EXPECT_LT(*d.Alpha("FingerPoint"), 0.05f);
}

// The sample-clip button plays a sound: it wears headphones, not the speaker or the note that
// the music switch and the sound switches wear.
TEST(HomeScreen, TheSampleClipButtonSaysListenNotMusicOrSound) {
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.6);
    EXPECT_EQ(d.SpriteName("LoadSoundButton"), "Button_Listen");
    for (const char* look : {"Button_Music_On", "Button_Music_Off", "Button_Sound_On", "Button_Sound_Off"}) {
        EXPECT_NE(d.SpriteName("LoadSoundButton"), look);
    }
    EXPECT_NE(d.SpriteName("SoundButton"), d.SpriteName("LoadSoundButton"));
    EXPECT_NE(d.SpriteName("SoundButton/On"), d.SpriteName("LoadSoundButton"));
}

TEST(HomeScreen, EveryEntrySetsTheThreeLetterCountersToZero) {
    Driver d(LettersAt("InGameScreen"));
    d.Frames(2);
    auto& settings = Settings::get();
    EXPECT_EQ(settings.iActiveReadLetter(), 0);
    settings.iActiveReadLetter(9);
    settings.iActiveWriteLetter(8);
    settings.iActiveSpellLetter(7);
    GoToMenuAndBack(d);
    d.Frames(1);
    EXPECT_EQ(settings.iActiveReadLetter(), 0);
    EXPECT_EQ(settings.iActiveWriteLetter(), 0);
    EXPECT_EQ(settings.iActiveSpellLetter(), 0);
}

TEST(HomeScreen, TheMusicButtonFlipsTheStoredPreferenceAndTheMusicFollowsIt) {
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.6);
    auto* music = d.Find("LoopBGSoundManager")->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(d.Find("SoundButton")->GetComponent<Toggle>()->value());

    const double before = d.Now();
    ASSERT_TRUE(d.Tap("SoundButton"));
    EXPECT_FALSE(Settings::get().isGameMusic());
    EXPECT_EQ(LocalStorage::Instance().GetInt("IS_GAME_MUSIC"), 0);
    EXPECT_FALSE(d.Find("SoundButton")->GetComponent<Toggle>()->value());
    d.Frames(1);
    EXPECT_FALSE(music->isPlaying());

    ASSERT_TRUE(d.Tap("SoundButton"));
    EXPECT_TRUE(Settings::get().isGameMusic());
    d.Frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(TimesHeard(d, kTapClip, before), 2);
    // Coming back to the home makes no second music object.
    GoToMenuAndBack(d);
    int musicObjects = 0;
    for (const auto& root : d.world().roots()) musicObjects += root->name() == "LoopBGSoundManager" ? 1 : 0;
    EXPECT_EQ(musicObjects, 1);
}

TEST(HomeScreen, GrownUpButtonsOpenOnlyAfterATwoSecondHold) {
    auto opener = std::make_unique<RecordingAddressOpener>();
    RecordingAddressOpener& opened = *opener;
    Services::Shared().SetAddressOpener(std::move(opener));
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.6);

    // A child's tap on either plays the tap sound and opens nothing.
    double before = d.Now();
    ASSERT_TRUE(d.Tap("MoreButton"));
    ASSERT_TRUE(d.Tap("ParentSectionButton"));
    EXPECT_EQ(TimesHeard(d, kTapClip, before), 2);
    EXPECT_TRUE(opened.Opened().empty());
    EXPECT_FALSE(Settings::get().bTapOnMoreButton);
    EXPECT_FALSE(d.IsActive("ParentSectionContainer"));

    PressAndHold(d, "MoreButton", 1.5);
    EXPECT_TRUE(opened.Opened().empty());
    PressAndHold(d, "MoreButton", 2.1);
    ASSERT_EQ(opened.Opened().size(), 1u);
    EXPECT_EQ(opened.Opened().front(), DefaultMoreAppsAddress());
    EXPECT_TRUE(Settings::get().bTapOnMoreButton);

    before = d.Now();
    PressAndHold(d, "ParentSectionButton", 2.1);
    EXPECT_TRUE(d.IsActive("ParentSectionContainer"));
    EXPECT_EQ(TimesHeard(d, kTapClip, before), 1);
}

class QuitQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        auto dialog = std::make_unique<ScriptedAlertDialog>(Services::Shared().Queue());
        alert = dialog.get();
        Services::Shared().SetAlertDialog(std::move(dialog));
    }
    ScriptedAlertDialog* alert = nullptr;
};

TEST_F(QuitQuestion, TheBackKeyAsksAndOnlyYesQuits) {
    Driver d(LettersAt("InGameScreen"));
    d.Advance(0.6);
    alert->AnswerNextWith("No");
    d.Back();
    d.Frames(2);
    ASSERT_EQ(alert->Shown().size(), 1u);
    EXPECT_EQ(alert->Shown()[0].title, "Quit");
    EXPECT_EQ(alert->Shown()[0].message, "Do you want to quit the game?");
    EXPECT_EQ(alert->Shown()[0].yesText, "Yes");
    EXPECT_EQ(alert->Shown()[0].noText, "No");
    EXPECT_FALSE(Services::Shared().QuitRequested());

    // Not while the parent section or its report is open.
    PressAndHold(d, "ParentSectionButton", 2.1);
    d.Back();
    d.Frames(2);
    ASSERT_TRUE(d.Tap("ParentSectionContainer/Card/ReadButton"));
    d.Back();
    d.Frames(2);
    EXPECT_EQ(alert->Shown().size(), 1u);
    d.Back();
    d.Advance(0.3);
    ASSERT_FALSE(d.IsActive("ParentSectionContainer"));
    ASSERT_FALSE(d.IsActive("DetailScreen"));

    alert->AnswerNextWith("Yes");
    d.Back();
    d.Frames(2);
    EXPECT_EQ(alert->Shown().size(), 2u);
    EXPECT_TRUE(Services::Shared().QuitRequested());
}

}  // namespace
}  // namespace meadow::testing
