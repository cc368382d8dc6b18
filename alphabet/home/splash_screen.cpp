#include "alphabet/home/splash_screen.h"

#include "frame/kit/controller_helpers.h"
#include "frame/kit/grown_up_hold.h"
#include "frame/kit/hint_finger.h"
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

constexpr const char* kTap = "Sounds/onec/ButtonTap";
constexpr float kToMenuDelay = 0.3f;
constexpr float kPlayButtonOffset = -160;
constexpr float kLogoBottomOffset = -110;
constexpr float kLogoTopOffset = 0;
constexpr float kFirstFingerDelay = 0;
constexpr float kFingerRepeatDelay = 5;
constexpr FingerPose kFingerPose{.offset = {10, 0, 0}, .depthAboveButton = true};

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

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
    hold->onPlainTap = [] { PlaySoundClipFromResource(kTap); };
    hold->onHeld = [this, opens] { (this->*opens)(); };
}

Routine SplashSceneScript::IntroSequence() {
    co_await Wait(0.2f);
    co_await Wait(0);
    Show(m_LogoWidget, true);
    co_await Wait(0.2f);
    Show(m_SoundButton, true);
    Show(m_MoreButton, true);
    const Settings& settings = Settings::get();
    if (!settings.bTapOnPlayButton)
        StartRoutine(PlayFingerAnim(kFirstFingerDelay, m_PlayButton));
    else if (!settings.bTapOnMoreButton)
        StartRoutine(PlayFingerAnim(kFirstFingerDelay, m_MoreButton));
}

// Repeats until the scene is left; tapping the hinted button does not stop it.
Routine SplashSceneScript::PlayFingerAnim(float delay, Ref<GameObject> GoParent) {
    // Each round after the first waits longer and stays on the same button.
    for (;;) {
        co_await Wait(delay);
        co_await PointFinger(m_FingerPoint, GoParent, kFingerPose);
        delay = kFingerRepeatDelay;
        GoParent = nullptr;
    }
}

Routine SplashSceneScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void SplashSceneScript::PlayButtonOnTap() {
    Settings::get().bTapOnPlayButton = true;
    PlaySoundClipFromResource(kTap);
    StartRoutine(LoadScene(kToMenuDelay, "ModeScene"));
}

void SplashSceneScript::SoundButtonOnTap() {
    Settings& settings = Settings::get();
    settings.isGameMusic(!settings.isGameMusic());
    PlaySoundClipFromResource(kTap);
}

void SplashSceneScript::MoreButtonOnTap() {
    Settings::get().bTapOnMoreButton = true;
    Services::Shared().OpenAddress(moreAppsAddress);
}

void SplashSceneScript::ParentSectionButtonOnTap() {
    PlaySoundClipFromResource(kTap);
    if (_ParentSectionScript) _ParentSectionScript->ShowParentSection();
}

void SplashSceneScript::LoadSoundButtonOnTap() {
    PlaySoundClipFromResource(kTap);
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
    if (BackKeyDown(gameObject().world())) AskToQuit();
}

void SplashSceneScript::AskToQuit() {
    Services::Shared().ShowAlert("Quit", "Do you want to quit the game?", "Yes", "No", [](std::string pressed) {
        if (pressed.find("Yes") != std::string::npos) Services::Shared().Quit();
    });
}

}  // namespace meadow
