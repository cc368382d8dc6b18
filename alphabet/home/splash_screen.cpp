#include "alphabet/home/splash_screen.h"

// What the child sees and hears on the home, from the moment the scene starts:
//  1. 0 s      The play button, the parent-section button and the sample-clip button are there.
//  2. 0.2 s    (and one frame more) The logo appears.
//  3. 0.4 s    The music button and the more-apps button appear, and the hint starts on the play
//              button until it has been tapped in this run. The more-apps button opens only
//              for a grown-up's hold, so it counts as tried and gets no hint.
//  4. The hint: the finger sits on the button, clear, for 2 s, fades in over 1 s, pulses for 3 s,
//     fades out over 1 s; 5 s later it comes back on the same button, until the child leaves.
// Taps: play: the tap sound, and the menu 0.3 s later. Music: the tap sound; the stored music
// choice flips. Sample clip: the tap sound, and the clip as soon as it is fetched. More apps and
// parent section: a tap only plays the tap sound; a 2 s hold opens them.
// Back key: the quit question, unless the parent section is open (it answers the key itself).

#include "frame/kit/controller_helpers.h"
#include "frame/kit/grown_up_hold.h"
#include "frame/kit/hint_finger.h"
#include "frame/kit/quit_question.h"
#include "alphabet/home/parent_section.h"
#include "alphabet/home/sample_clip.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

constexpr const char* kSplashTap = "Sounds/onec/ButtonTap";

// The waits of the timeline above.
constexpr float kBeforeLogo = 0.2f;
constexpr float kThenOneFrame = 0;
constexpr float kLogoBeforeButtons = 0.2f;
constexpr float kSplashFirstFingerDelay = 0;
constexpr float kSplashFingerRepeatDelay = 5;
constexpr float kSplashToMenuDelay = 0.3f;

constexpr float kPlayButtonOffset = -160;
constexpr float kLogoBottomOffset = -110;
constexpr float kLogoTopOffset = 0;
constexpr FingerPose kSplashFingerPose{.offset = {10, 0, 0}, .depthAboveButton = true};

}  // namespace

void SplashSceneScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void SplashSceneScript::Start() {
    Show(m_Animation_abcdefg_Object, false);

    if (Transform* holder = m_PlayButton ? m_PlayButton->transform().parent() : nullptr) {
        if (auto* anchors = holder->gameObject().GetComponent<Widget>()) {
            anchors->topAnchor.absolute = kPlayButtonOffset;
            anchors->bottomAnchor.absolute = kPlayButtonOffset;
        }
    }
    if (auto* logo = m_LogoWidget ? m_LogoWidget->GetComponent<Widget>() : nullptr) {
        logo->bottomAnchor.absolute = kLogoBottomOffset;
        logo->topAnchor.absolute = kLogoTopOffset;
    }

    Settings& settings = Settings::get();
    settings.iActiveReadLetter(0);
    settings.iActiveWriteLetter(0);
    settings.iActiveSpellLetter(0);

    BindGrownUpButton(m_MoreButton, &SplashSceneScript::MoreButtonOnTap);
    if (m_PlayButton) Bind(*m_PlayButton, [this](GameObject&) { PlayButtonOnTap(); });
    if (m_SoundButton) Bind(*m_SoundButton, [this](GameObject&) { SoundButtonOnTap(); });
    if (m_LoadSoundButton) Bind(*m_LoadSoundButton, [this](GameObject&) { LoadSoundButtonOnTap(); });
    BindGrownUpButton(m_ParentSectionButton, &SplashSceneScript::ParentSectionButtonOnTap);

    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
    _UIToggle = m_SoundButton ? m_SoundButton->GetComponent<Toggle>() : nullptr;
    if (_UIToggle) _UIToggle->SetValue(settings.isGameMusic());

    if (m_BackGround)
        m_BackGround->shader = Constants::isGreyscaleActiveted ? m_GreyscaleShader : m_UnlitTransparentColored;

    StartRoutine(IntroSequence());
}

void SplashSceneScript::BindGrownUpButton(GameObject* button, void (SplashSceneScript::*opens)()) {
    auto* hold = button ? button->GetComponent<GrownUpHold>() : nullptr;
    if (!hold) return;
    hold->onPlainTap = [] { PlaySoundClipFromResource(kSplashTap); };
    hold->onHeld = [this, opens] { (this->*opens)(); };
}

Routine SplashSceneScript::IntroSequence() {
    co_await Wait(kBeforeLogo);
    co_await Wait(kThenOneFrame);
    Show(m_LogoWidget, true);
    co_await Wait(kLogoBeforeButtons);
    Show(m_SoundButton, true);
    Show(m_MoreButton, true);
    const Settings& settings = Settings::get();
    if (Untried(settings.bTapOnPlayButton, m_PlayButton))
        StartRoutine(PlayFingerAnim(kSplashFirstFingerDelay, m_PlayButton));
    else if (Untried(settings.bTapOnMoreButton, m_MoreButton))
        StartRoutine(PlayFingerAnim(kSplashFirstFingerDelay, m_MoreButton));
}

Routine SplashSceneScript::PlayFingerAnim(float delay, Ref<GameObject> GoParent) {
    return LoopFinger(m_FingerPoint, GoParent, kSplashFingerPose, {.first = delay, .repeat = kSplashFingerRepeatDelay});
}

Routine SplashSceneScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void SplashSceneScript::PlayButtonOnTap() {
    Settings::get().bTapOnPlayButton = true;
    PlaySoundClipFromResource(kSplashTap);
    StartRoutine(LoadScene(kSplashToMenuDelay, "ModeScene"));
}

void SplashSceneScript::SoundButtonOnTap() {
    Settings& settings = Settings::get();
    settings.isGameMusic(!settings.isGameMusic());
    PlaySoundClipFromResource(kSplashTap);
}

void SplashSceneScript::MoreButtonOnTap() {
    Settings::get().bTapOnMoreButton = true;
    Services::Shared().OpenAddress(moreAppsAddress);
}

void SplashSceneScript::ParentSectionButtonOnTap() {
    PlaySoundClipFromResource(kSplashTap);
    if (_ParentSectionScript) _ParentSectionScript->ShowParentSection();
}

void SplashSceneScript::LoadSoundButtonOnTap() {
    PlaySoundClipFromResource(kSplashTap);
    if (isSoundTapEnable) LoadSound();
}

// Fetches the sample clip (the local copy when there is one), plays it, and keeps what came from
// far as the local copy. Whatever the outcome the button works again afterwards; a screen left
// meanwhile ignores the answer.
void SplashSceneScript::LoadSound() {
    isSoundTapEnable = false;
    const SampleClipSource source = ChooseSampleClipSource(sampleClipAddress);
    Services::Shared().Fetch(source.address, sampleClipLimits,
                             [this, alive = Life().Watch(), fromLocalCopy = source.localCopy](FetchResult fetched) {
                                 if (alive.expired()) return;
                                 if (ClipPtr clip = DecodeSampleClip(fetched)) {
                                     Audio::PlayClipAtPoint(clip, {});
                                     if (!fromLocalCopy) StoreSampleClip(fetched.body);
                                 }
                                 isSoundTapEnable = true;
                             });
}

void SplashSceneScript::Update() {
    if (Shown(m_ParentSectionContainer) || Shown(m_DetailScreen)) return;
    if (BackKeyDown(gameObject().world())) AskToQuitTheGame();
}

}  // namespace meadow
