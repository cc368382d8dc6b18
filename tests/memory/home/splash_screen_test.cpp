/*
 * Plays the home screen through the test driver and checks what stands between a tap and its
 * effect: the privacy notice, the house advert, the open panels, the effects switch and the
 * grown-up's hold. Preferences outlive a scene in LocalStorage, so tests compare a first visit
 * with a later one by leaving for the board and returning, or by restarting. Sounds are counted
 * from a time noted beforehand, and delays are passed by advancing the driver's clock. An advert
 * loaded on one visit appears on the next, so a test that returns home has to expect it and close
 * it before tapping anything below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/storage/local_storage.h"
#include "frame/kit/grown_up_hold.h"
#include "memory/home/home_links.h"
#include "platform/audio/audio_source.h"
#include "platform/services/recording_address_opener.h"
#include "platform/ui/label.h"
#include "tests/memory/memory_screens.h"

namespace meadow::testing {
namespace {

// Leaves the home for the board and comes back, as the board's own way home does.
void VisitHomeAgain(Driver& d) {
    // ASSERT macros leave only this helper, so a failure here is recorded but does not stop the
    // calling test.
    ASSERT_TRUE(d.Tap("PlayButton"));
    // The scene changes between 0.25 and 0.35 s after the tap on play, so this is just long
    // enough.
    d.Advance(0.35);
    ASSERT_EQ(d.world().sceneName(), "ChessInGame");
    d.world().LoadScene("SplashScreen");
    d.Frames(2);
    ASSERT_EQ(d.world().sceneName(), "SplashScreen");
}

// A home that has been visited before: the privacy notice tapped away.
void PastThePrivacyNotice(Driver& d) {
    d.Frames(1);
    if (d.IsActive("PrivacyContainer")) {
        ASSERT_TRUE(d.Tap("PrivacyOkayButton"));
    }
}

// Now, once the frame of the last tap has passed, so its sound is not counted again.
double AfterThisFrame(Driver& d) {
    d.Frames(1);
    return d.Now();
}

std::string SwitchLabel(Driver& d, const std::string& button) { return d.Text(button + "/Label").value_or("?"); }

AudioSource& Music(Driver& d) {
    GameObject* music = d.Find("LoopBGSoundManager");
    if (!music || !music->GetComponent<AudioSource>()) throw std::runtime_error("no music object");
    return *music->GetComponent<AudioSource>();
}

TEST(MemoryHome, ThePrivacyNoticeShowsOnTheFirstLaunchOnly) {
    Driver d(MemoryScreenAt("SplashScreen"));
    d.Frames(2);
    EXPECT_TRUE(d.IsActive("PrivacyContainer"));
    // The flag is stored as soon as the notice is up, before okay is tapped.
    EXPECT_EQ(LocalStorage::Instance().GetInt("isPrivacyContainer"), 1);
    // It covers the home: a tap on play does not get through.
    ASSERT_TRUE(d.Tap("PlayButton"));
    // Longer than the 0.35 s a working tap needs to change the scene, so staying here means the
    // tap was stopped.
    d.Advance(0.5);
    EXPECT_EQ(d.world().sceneName(), "SplashScreen");

    const double before = d.Now();
    ASSERT_TRUE(d.Tap("PrivacyOkayButton"));
    EXPECT_FALSE(d.IsActive("PrivacyContainer"));
    // The okay button plays no tap effect, which lets other tests count sounds right after it.
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 0);

    VisitHomeAgain(d);
    EXPECT_FALSE(d.IsActive("PrivacyContainer"));
    ASSERT_TRUE(d.Restart());
    d.Frames(2);
    EXPECT_EQ(d.world().sceneName(), "SplashScreen");
    EXPECT_FALSE(d.IsActive("PrivacyContainer"));
}

TEST(MemoryHome, TheFirstVisitOnlyLoadsAnAdvertAndTheNextShowsIt) {
    Driver d(MemoryScreenAt("SplashScreen"));
    PastThePrivacyNotice(d);
    // Time for the advert to load; it is then ready but waits for the next visit.
    d.Advance(0.2);
    EXPECT_TRUE(HouseAdverts().IsInterstitialLoaded());
    EXPECT_FALSE(d.IsActive("AdvertInterstitial"));

    VisitHomeAgain(d);
    ASSERT_TRUE(d.IsActive("AdvertInterstitial"));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
    // missing sprite gives an empty name and fails.
    EXPECT_EQ(d.SpriteName("AdvertPicture").value_or("").rfind("House_", 0), 0u);
    // The advert takes every tap until it is closed.
    ASSERT_TRUE(d.Tap("SettingsButton"));
    ASSERT_TRUE(d.Tap("PlayButton"));
    d.Advance(0.5);
    EXPECT_EQ(d.world().sceneName(), "SplashScreen");
    EXPECT_FALSE(d.IsActive("SettingsScreen"));

    ASSERT_TRUE(d.Tap("AdvertCloseButton"));
    EXPECT_FALSE(d.IsActive("AdvertInterstitial"));
    ASSERT_TRUE(d.Tap("SettingsButton"));
    EXPECT_TRUE(d.IsActive("SettingsScreen"));

    // A shown advert is used up: the next visit asks for one, the one after shows it.
    const bool shownOnVisit[] = {false, true};
    for (bool shown : shownOnVisit) {
        // In the first round settings is still open from the tap above; it is closed directly so
        // that play can be tapped.
        d.Find("SettingsScreen")->SetActive(false);
        VisitHomeAgain(d);
        EXPECT_EQ(d.IsActive("AdvertInterstitial"), shown);
        if (shown) {
            ASSERT_TRUE(d.Tap("AdvertCloseButton"));
        }
        // Lets the advert asked for in the first round finish loading, so the second round can
        // show it.
        d.Advance(0.2);
    }
}

TEST(MemoryHome, TheBackKeyClosesThePanelsInItsOrderThenAsksToQuitWithAnAdvert) {
    Driver d(MemoryScreenAt("SplashScreen"));
    d.Advance(0.2);
    const char* closedInTurn[] = {"PrivacyContainer", "HelpScreen", "SettingsScreen", "AlertScreen"};
    // All four are opened at once, which shows that back follows a fixed order and closes a single
    // panel per press: after the second press SettingsScreen and AlertScreen must still be up.
    for (const char* panel : closedInTurn) d.Find(panel)->SetActive(true);
    for (std::size_t i = 0; i < std::size(closedInTurn); ++i) {
        d.Back();
        EXPECT_FALSE(d.IsActive(closedInTurn[i])) << "back " << i + 1;
        for (std::size_t later = i + 1; later < std::size(closedInTurn); ++later)
            EXPECT_TRUE(d.IsActive(closedInTurn[later])) << closedInTurn[later] << " after back " << i + 1;
    }
    EXPECT_FALSE(d.IsActive("AdvertInterstitial"));

    // With no panel left, back asks to quit and puts the loaded advert over the question, so the
    // next back has to close the advert first.
    d.Back();
    EXPECT_TRUE(d.IsActive("AlertScreen"));
    EXPECT_TRUE(d.IsActive("AdvertInterstitial"));
    d.Back();
    EXPECT_FALSE(d.IsActive("AdvertInterstitial"));
    EXPECT_TRUE(d.IsActive("AlertScreen"));
    ASSERT_TRUE(d.Tap("NoButton"));
    EXPECT_FALSE(d.IsActive("AlertScreen"));

    // Settings open: back closes only them; the next back asks to quit (no advert loaded now).
    ASSERT_TRUE(d.Tap("SettingsButton"));
    d.Back();
    EXPECT_FALSE(d.IsActive("SettingsScreen"));
    EXPECT_FALSE(d.IsActive("AlertScreen"));
    d.Back();
    EXPECT_TRUE(d.IsActive("AlertScreen"));
    EXPECT_FALSE(d.IsActive("AdvertInterstitial"));
    EXPECT_FALSE(Services::Shared().QuitRequested());
    ASSERT_TRUE(d.Tap("YesButton"));
    EXPECT_TRUE(Services::Shared().QuitRequested());
}

TEST(MemoryHome, TheSwitchesFlipTheStoredPreferencesAndSayOnOrOff) {
    Driver d(MemoryScreenAt("SplashScreen"));
    PastThePrivacyNotice(d);
    ASSERT_TRUE(d.Tap("SettingsButton"));
    EXPECT_EQ(SwitchLabel(d, "SFXButton"), "ON");
    EXPECT_EQ(SwitchLabel(d, "MusicButton"), "ON");
    EXPECT_TRUE(Music(d).isPlaying());
    EXPECT_EQ(Music(d).clip->path, "Sounds/Music/Twinkle");

    // Effects are switched off before the tap sounds, so that tap is silent; on again, it is heard.
    double before = AfterThisFrame(d);
    ASSERT_TRUE(d.Tap("SFXButton"));
    EXPECT_EQ(SwitchLabel(d, "SFXButton"), "OFF");
    EXPECT_EQ(LocalStorage::Instance().GetInt("IS_GAME_SOUND_FX"), 0);
    ASSERT_TRUE(d.Tap("StngCloseButton"));
    ASSERT_TRUE(d.Tap("SettingsButton"));
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 0);
    before = AfterThisFrame(d);
    ASSERT_TRUE(d.Tap("SFXButton"));
    EXPECT_EQ(SwitchLabel(d, "SFXButton"), "ON");
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 1);

    ASSERT_TRUE(d.Tap("MusicButton"));
    EXPECT_EQ(SwitchLabel(d, "MusicButton"), "OFF");
    EXPECT_EQ(LocalStorage::Instance().GetInt("IS_GAME_MUSIC"), 0);
    EXPECT_FALSE(Music(d).isPlaying());
    ASSERT_TRUE(d.Tap("MusicButton"));
    EXPECT_TRUE(Music(d).isPlaying());
    // Switching the music on starts the next track rather than resuming the old one.
    EXPECT_EQ(Music(d).clip->path, "Sounds/Music/MaryLamb");

    // Every visit moves the music on a track; music switched off stays off after a restart.
    ASSERT_TRUE(d.Tap("StngCloseButton"));
    VisitHomeAgain(d);
    EXPECT_EQ(Music(d).clip->path, "Sounds/Music/RowBoat");
    // The advert may have loaded during the first visit; left open it would take the tap on
    // settings.
    if (d.IsActive("AdvertInterstitial")) {
        ASSERT_TRUE(d.Tap("AdvertCloseButton"));
    }
    ASSERT_TRUE(d.Tap("SettingsButton"));
    ASSERT_TRUE(d.Tap("MusicButton"));
    EXPECT_EQ(SwitchLabel(d, "MusicButton"), "OFF");
    ASSERT_TRUE(d.Restart());
    d.Frames(2);
    EXPECT_FALSE(Music(d).isPlaying());
    EXPECT_EQ(SwitchLabel(d, "MusicButton"), "OFF");
    EXPECT_EQ(SwitchLabel(d, "SFXButton"), "ON");
}

TEST(MemoryHome, HowToPlayReplacesTheSettingsWithTheHelp) {
    Driver d(MemoryScreenAt("SplashScreen"));
    PastThePrivacyNotice(d);
    // Plain Now is enough here, since the okay button tapped before it is silent.
    const double before = d.Now();
    ASSERT_TRUE(d.Tap("SettingsButton"));
    ASSERT_TRUE(d.Tap("HowToPlayButton"));
    EXPECT_FALSE(d.IsActive("SettingsScreen"));
    EXPECT_TRUE(d.IsActive("HelpScreen"));
    ASSERT_TRUE(d.Tap("HelpCloseButton"));
    EXPECT_FALSE(d.IsActive("HelpScreen"));
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 3);

    ASSERT_TRUE(d.Tap("PlayButton"));
    d.Advance(0.25);
    EXPECT_EQ(d.world().sceneName(), "SplashScreen");
    d.Advance(0.1);
    EXPECT_EQ(d.world().sceneName(), "ChessInGame");
}

TEST(MemoryHome, StorePagesOpenOnlyAfterAGrownUpsHold) {
    auto opener = std::make_unique<RecordingAddressOpener>();
    // Taken before the opener is moved into Services, so the test can still read it; it is valid
    // as long as Services keeps that opener.
    RecordingAddressOpener& opened = *opener;
    Services::Shared().SetAddressOpener(std::move(opener));
    Driver d(MemoryScreenAt("SplashScreen"));
    PastThePrivacyNotice(d);
    ASSERT_TRUE(d.Tap("SettingsButton"));

    const double before = AfterThisFrame(d);
    ASSERT_TRUE(d.Tap("RateUs"));
    ASSERT_TRUE(d.Tap("MoreAppsButton"));
    EXPECT_EQ(TimesHeard(d, kEffectTap, before), 2);
    EXPECT_TRUE(d.IsActive("RateUs/HoldHint"));
    // Half a second short of the hold, so nothing may open; the later holds run 0.1 s over.
    PressAndHold(d, "RateUs", GrownUpHold::kHoldSeconds - 0.5);
    EXPECT_TRUE(opened.Opened().empty());

    PressAndHold(d, "RateUs", GrownUpHold::kHoldSeconds + 0.1);
    PressAndHold(d, "MoreAppsButton", GrownUpHold::kHoldSeconds + 0.1);
    ASSERT_EQ(opened.Opened().size(), 2u);
    EXPECT_EQ(opened.Opened()[0], kRateUsAddress);
    EXPECT_EQ(opened.Opened()[1], kMoreAppsAddress);

    // The advert's own page, the same way.
    ASSERT_TRUE(d.Tap("StngCloseButton"));
    VisitHomeAgain(d);
    ASSERT_TRUE(d.IsActive("AdvertInterstitial"));
    ASSERT_TRUE(d.Tap("AdvertOpenButton"));
    EXPECT_EQ(opened.Opened().size(), 2u);
    const HouseAdvert* shown = HouseAdverts().ShownInterstitial();
    ASSERT_NE(shown, nullptr);
    // Copied before the hold, so the comparison does not depend on the advert staying shown.
    const std::string address = shown->address;
    PressAndHold(d, "AdvertOpenButton", GrownUpHold::kHoldSeconds + 0.1);
    ASSERT_EQ(opened.Opened().size(), 3u);
    EXPECT_EQ(opened.Opened()[2], address);
}

}  // namespace
}  // namespace meadow::testing
