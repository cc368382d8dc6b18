// What the child sees and hears, from the moment the scene starts:
//  1. 0 s: the logo, the play button and the settings button. On the app's first launch the
//     privacy notice covers them until its okay button is tapped; it never comes back.
//  2. 0 s: the music moves on to its next track and plays, unless music is off.
//  3. 0 s: the first visit of a run only loads an advert; every later visit shows the loaded one
//     over the whole screen until its close button is tapped (none loaded: one is asked for).
// Taps (each with the tap sound, silent when effects are off; the privacy okay is silent):
//  4. play: the colour memory board, 0.3 s later                                  (kToBoardDelay)
//  5. settings, how to play and the close buttons open and close their panels at once; how to
//     play closes the settings as it opens the help.
//  6. sounds and music flip their switch and show "ON" or "OFF"; the music starts or stops at once.
//  7. rate us and more apps: a child's tap only taps; a grown-up's 2 s hold opens the store page.
//  8. back: closes the advert, else the privacy notice, the help, the settings, the quit question,
//     in that order; with none open it asks whether to quit, and shows an advert if one is loaded.
//     Yes quits the app.
#include "memory/home/splash_screen.h"

#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/grown_up_hold.h"
#include "frame/kit/scene_references.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/settings.h"
#include "memory/adverts/ad_service_manager.h"
#include "memory/adverts/advert_overlay.h"
#include "memory/common/memory_sounds.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/label.h"

namespace meadow {
namespace {

constexpr float kToBoardDelay = 0.3f;

constexpr const char* kOn = "ON";
constexpr const char* kOff = "OFF";

void ShowSwitch(GameObject& button, bool on) {
    // The settings panel is hidden when the screen starts.
    if (auto* label = button.GetComponentInChildren<Label>(/*includeInactive=*/true)) label->SetText(on ? kOn : kOff);
}

HouseAdvertOverlay* AdvertOverlay() {
    AdServiceManager* adverts = AdServiceManager::Instance();
    return adverts ? adverts->gameObject().GetComponent<HouseAdvertOverlay>() : nullptr;
}

}  // namespace

void SplashScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void SplashScript::Start() {
    if (!SceneReferencesSet(*this, "SplashScript",
                            {{"m_PlayButton", m_PlayButton}, {"m_SettingsButton", m_SettingsButton},
                             {"m_SettingsScreen", m_SettingsScreen}, {"m_StngCloseButton", m_StngCloseButton},
                             {"m_SFXButton", m_SFXButton}, {"m_MusicButton", m_MusicButton}, {"m_RateUs", m_RateUs},
                             {"m_MoreAppsButton", m_MoreAppsButton}, {"m_HowToPlayButton", m_HowToPlayButton},
                             {"m_HelpScreen", m_HelpScreen}, {"m_HelpCloseButton", m_HelpCloseButton},
                             {"m_AlertScreen", m_AlertScreen}, {"m_YesButton", m_YesButton},
                             {"m_NoButton", m_NoButton}, {"m_PrivacyContainer", m_PrivacyContainer},
                             {"m_PrivacyOkayButton", m_PrivacyOkayButton}}))
        return;
    Settings& settings = Settings::get();
    if (!settings.isPrivacyContainer()) {
        m_PrivacyContainer->SetActive(true);
        settings.isPrivacyContainer(true);
    }

    BindTaps(*this, {{m_PlayButton, &SplashScript::PlayButtonOnTap},
                     {m_SettingsButton, &SplashScript::SettingsButtonOnTap},
                     {m_StngCloseButton, &SplashScript::StngCloseButtonOnTap},
                     {m_SFXButton, &SplashScript::SFXButtonOnTap},
                     {m_MusicButton, &SplashScript::MusicButtonOnTap},
                     {m_HowToPlayButton, &SplashScript::HowToPlayButtonOnTap},
                     {m_HelpCloseButton, &SplashScript::HelpCloseButtonOnTap},
                     {m_YesButton, &SplashScript::YesButtonOnTap},
                     {m_NoButton, &SplashScript::NoButtonOnTap},
                     {m_PrivacyOkayButton, &SplashScript::PrivacyOkayButtonOnTap}});
    BindGrownUpButton(m_RateUs, &SplashScript::RateUsOnTap);
    BindGrownUpButton(m_MoreAppsButton, &SplashScript::MoreAppsButtonOnTap);

    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
    if (loop_BG_Sound_Manager) loop_BG_Sound_Manager->PlayAudio();
    ShowSwitchLabels();
    ShowAdvertOfThisVisit();
}

void SplashScript::BindGrownUpButton(GameObject* button, void (SplashScript::*opens)()) {
    auto* hold = button->GetComponent<GrownUpHold>();
    if (!hold) return;
    hold->onPlainTap = [this] { TapSound(); };
    hold->onHeld = [this, opens] { (this->*opens)(); };
}

void SplashScript::ShowSwitchLabels() {
    const Settings& settings = Settings::get();
    ShowSwitch(*m_SFXButton, settings.isGameSoundFX());
    ShowSwitch(*m_MusicButton, settings.isGameMusic());
}

void SplashScript::ShowAdvertOfThisVisit() {
    Settings& settings = Settings::get();
    if (AdServiceManager* adverts = AdServiceManager::Instance()) {
        if (settings.iAdShowCounter != 0)
            adverts->ShowInterstitialAd();
        else
            adverts->IsInterstitialAdLoad();  // asks for one unless it has loaded
    }
    ++settings.iAdShowCounter;
}

void SplashScript::TapSound() {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
}

void SplashScript::PlayButtonOnTap(GameObject&) {
    TapSound();
    StartRoutine(Constants::LoadScene(kToBoardDelay, "ChessInGame"));
}

void SplashScript::SettingsButtonOnTap(GameObject&) {
    m_SettingsScreen->SetActive(true);
    TapSound();
}

void SplashScript::StngCloseButtonOnTap(GameObject&) {
    TapSound();
    m_SettingsScreen->SetActive(false);
}

void SplashScript::SFXButtonOnTap(GameObject&) {
    Settings& settings = Settings::get();
    settings.isGameSoundFX(!settings.isGameSoundFX());
    TapSound();
    ShowSwitch(*m_SFXButton, settings.isGameSoundFX());
}

void SplashScript::MusicButtonOnTap(GameObject&) {
    TapSound();
    Settings& settings = Settings::get();
    settings.isGameMusic(!settings.isGameMusic());
    ShowSwitch(*m_MusicButton, settings.isGameMusic());
    if (!loop_BG_Sound_Manager) return;
    if (settings.isGameMusic())
        loop_BG_Sound_Manager->PlayAudio();
    else
        loop_BG_Sound_Manager->StopAudio();
}

void SplashScript::HowToPlayButtonOnTap(GameObject&) {
    TapSound();
    m_SettingsScreen->SetActive(false);
    m_HelpScreen->SetActive(true);
}

void SplashScript::HelpCloseButtonOnTap(GameObject&) {
    TapSound();
    m_HelpScreen->SetActive(false);
}

void SplashScript::RateUsOnTap() {
    TapSound();
    Services::Shared().OpenAddress(rateUsAddress);
}

void SplashScript::MoreAppsButtonOnTap() {
    TapSound();
    Services::Shared().OpenAddress(moreAppsAddress);
}

void SplashScript::YesButtonOnTap(GameObject&) {
    TapSound();
    Services::Shared().Quit();
}

void SplashScript::NoButtonOnTap(GameObject&) {
    TapSound();
    m_AlertScreen->SetActive(false);
}

void SplashScript::PrivacyOkayButtonOnTap(GameObject&) { m_PrivacyContainer->SetActive(false); }

void SplashScript::Update() {
    HouseAdvertOverlay* advert = AdvertOverlay();
    HandleBackKey(gameObject().world(),
                  {{m_AlertScreen, [this] { m_AlertScreen->SetActive(false); }},
                   {m_SettingsScreen, [this] { m_SettingsScreen->SetActive(false); }},
                   {m_HelpScreen, [this] { m_HelpScreen->SetActive(false); }},
                   {m_PrivacyContainer, [this] { m_PrivacyContainer->SetActive(false); }},
                   {advert ? advert->interstitialPanel() : nullptr, [advert] { advert->CloseInterstitial(); }}},
                  [this] { AskToQuit(); });
}

void SplashScript::AskToQuit() {
    m_AlertScreen->SetActive(true);
    if (AdServiceManager* adverts = AdServiceManager::Instance()) adverts->ShowInterstitialAd();
}

}  // namespace meadow
