#include "alphabet/home/mode_screen.h"

// What the child sees and hears on the activity menu, from the moment the scene starts:
//  1. 0 s      Both rows of activities, the back, music and dot-line buttons and the auto-play
//              button. The hint starts on the first activity not yet tried in this run (the
//              auto-play button once all were; never the shapes).
//  2. The hint: the finger sits on the button, clear, for 2 s, fades in over 1 s, pulses for 3 s,
//     fades out over 1 s; 8 s later it comes back on the same button, until the child leaves.
// Taps: an activity: the tap sound, and its screen 0.1 s later. Back: the tap sound, and the home
// 0.1 s later. Music: the tap sound; the stored music choice flips. Dot line: silent; the dotted
// guide of tracing is switched for this run. Auto play: see AutoPlayButtonScript.
// Back key: the home 0.1 s later, whatever is shown.

#include "frame/kit/controller_helpers.h"
#include "frame/kit/hint_finger.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr const char* kModeTap = "Sounds/onec/ButtonTap";

// The waits of the timeline above.
constexpr float kModeFirstFingerDelay = 0;
constexpr float kModeFingerRepeatDelay = 8;
constexpr float kLeaveDelay = 0.1f;

constexpr FingerPose kModeFingerPose{.offset = {10, -60, 0}};

}  // namespace

void ModeSceenScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void ModeSceenScript::Start() {
    // The scene builder places the rows; they arrange the buttons that are shown.
    if (m_FristRowButtons) m_FristRowButtons->Reposition();
    if (m_SecoundRowButtons) m_SecoundRowButtons->Reposition();

    Settings& settings = Settings::get();
    settings.isPauseScreenOpen = false;

    BindTap(m_BackButton, &ModeSceenScript::BackButtonOnTap);
    BindTap(m_SoundButton, &ModeSceenScript::SoundButtonOnTap);
    BindTap(m_ReadButton, &ModeSceenScript::ReadButtonOnTap);
    BindTap(m_WriteUpperButton, &ModeSceenScript::WriteUpperButtonOnTap);
    BindTap(m_WriteLowerButton, &ModeSceenScript::WriteLowerButtonOnTap);
    BindTap(m_BlackBoardButton, &ModeSceenScript::BlackBoardButtonOnTap);
    BindTap(m_MatchObjectButton, &ModeSceenScript::MatchObjectButtonOnTap);
    BindTap(m_SpellButton, &ModeSceenScript::SpellButtonOnTap);
    BindTap(m_CardScene, &ModeSceenScript::CardButtonOnTap);
    BindTap(m_ShapeScene, &ModeSceenScript::ShapeButtonOnTap);
    BindTap(m_DotLineButton, &ModeSceenScript::DotLineButtonOnTap);

    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
    _UIToggle = m_SoundButton ? m_SoundButton->GetComponent<Toggle>() : nullptr;
    if (_UIToggle) _UIToggle->SetValue(settings.isGameMusic());
    // The switch shows the dotted-line choice, which lasts for the run.
    if (auto* dotLine = m_DotLineButton ? m_DotLineButton->GetComponent<Toggle>() : nullptr)
        dotLine->SetValue(settings.isShowDotsLine);

    if (m_BackGround)
        m_BackGround->shader = Constants::isGreyscaleActiveted ? m_GreyscaleShader : m_UnlitTransparentColored;

    if (GameObject* hinted = HintedButton()) StartRoutine(PlayFingerAnim(kModeFirstFingerDelay, hinted));
}

void ModeSceenScript::BindTap(GameObject* button, void (ModeSceenScript::*handler)()) {
    if (button) Bind(*button, [this, handler](GameObject&) { (this->*handler)(); });
}

GameObject* ModeSceenScript::HintedButton() const {
    const Settings& s = Settings::get();
    if (Untried(s.bTapOnReadButton, m_ReadButton)) return m_ReadButton;
    if (Untried(s.bTapOnBigWriteButton, m_WriteUpperButton)) return m_WriteUpperButton;
    if (Untried(s.bTapOnSmallWriteButton, m_WriteLowerButton)) return m_WriteLowerButton;
    if (Untried(s.bTapOnSpellButton, m_SpellButton) && Shown(m_SpellButton)) return m_SpellButton;
    if (Untried(s.bTapOnCardButton, m_CardScene)) return m_CardScene;
    if (Untried(s.bTapOnMatchButton, m_MatchObjectButton)) return m_MatchObjectButton;
    if (Untried(s.bTapOnBoardButton, m_BlackBoardButton) && Shown(m_BlackBoardButton)) return m_BlackBoardButton;
    if (Untried(s.bTapOnAutoPlayButton, m_AutoPlayButton)) return m_AutoPlayButton;
    return nullptr;
}

Routine ModeSceenScript::PlayFingerAnim(float delay, Ref<GameObject> GoParent) {
    return LoopFinger(m_FingerPoint, GoParent, kModeFingerPose, {.first = delay, .repeat = kModeFingerRepeatDelay});
}

Routine ModeSceenScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void ModeSceenScript::Leave(const std::string& sceneName) {
    PlaySoundClipFromResource(kModeTap);
    StartRoutine(LoadScene(kLeaveDelay, sceneName));
}

void ModeSceenScript::BackButtonOnTap() { Leave("InGameScreen"); }

void ModeSceenScript::ReadButtonOnTap() {
    Settings::get().bTapOnReadButton = true;
    Leave("ReadScene");
}

void ModeSceenScript::WriteUpperButtonOnTap() {
    Settings& settings = Settings::get();
    settings.bTapOnBigWriteButton = true;
    settings.isCapLockOn = true;
    Leave("WriteScene");
}

void ModeSceenScript::WriteLowerButtonOnTap() {
    Settings& settings = Settings::get();
    settings.bTapOnSmallWriteButton = true;
    settings.isCapLockOn = false;
    Leave("WriteScene");
}

void ModeSceenScript::SpellButtonOnTap() {
    Settings::get().bTapOnSpellButton = true;
    Leave("SpellScene");
}

void ModeSceenScript::CardButtonOnTap() {
    Settings::get().bTapOnCardButton = true;
    Leave("CardMiniScene");
}

void ModeSceenScript::ShapeButtonOnTap() { Leave("ShapeMiniScene"); }

void ModeSceenScript::BlackBoardButtonOnTap() {
    Settings::get().bTapOnBoardButton = true;
    Leave("BlackBoardScene");
}

void ModeSceenScript::MatchObjectButtonOnTap() {
    Settings::get().bTapOnMatchButton = true;
    Leave("MatchObjectScene");
}

void ModeSceenScript::SoundButtonOnTap() {
    Settings& settings = Settings::get();
    settings.isGameMusic(!settings.isGameMusic());
    PlaySoundClipFromResource(kModeTap);
}

void ModeSceenScript::DotLineButtonOnTap() {
    Settings& settings = Settings::get();
    settings.isShowDotsLine = !settings.isShowDotsLine;
}

void ModeSceenScript::Update() {
    if (BackKeyDown(gameObject().world())) StartRoutine(LoadScene(kLeaveDelay, "InGameScreen"));
}

}  // namespace meadow
