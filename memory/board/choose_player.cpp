/*
 * Runs the player-count panel. A tap on a choice stores its number in Settings, moves the tick and
 * unlocks play; play then hides the panel and calls the callback. The callback gets only `true`,
 * so the count itself travels through Settings. Showing the panel again resets all of this.
 */
#include "memory/board/choose_player.h"

#include "frame/kit/bind_taps.h"
#include "frame/kit/scene_references.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "platform/core/world.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

constexpr const char* kTicked = "checked_checkbox";
constexpr const char* kUnticked = "unchecked_checkbox";
constexpr Color kPlayDisabled{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPlayEnabled{1, 1, 1, 1};
// Shares one setting with the player counts 2, 3 and 4, while 0 means that nothing has been
// chosen.
constexpr int kWithComputer = 1;

void Tint(GameObject* object, Color color) {
    if (auto* widget = object ? object->GetComponent<Widget>() : nullptr) widget->color = color;
}

}  // namespace

void ChoosePlayerScript::OnEnable() {
    UntickAll();
    Settings::get().iNoUserPlayed(0);
    TintPlay(kPlayDisabled);
    // The gray tint only changes the look; switching the collider off is what blocks the tap.
    if (m_BoxColliderPlayButton) m_BoxColliderPlayButton->SetEnabled(false);
}

// With a reference missing no tap is bound, which lets the handlers use the checked pointers
// without testing them again.
void ChoosePlayerScript::Start() {
    if (!SceneReferencesSet(*this, "ChoosePlayerScript",
                            {{"m_WithComputerButton", m_WithComputerButton}, {"m_With2PlayerButton", m_With2PlayerButton},
                             {"m_With3PlayerButton", m_With3PlayerButton}, {"m_With4PlayerButton", m_With4PlayerButton},
                             {"m_CloseButton", m_CloseButton}, {"m_PlayButton", m_PlayButton},
                             {"m_BoxColliderPlayButton", m_BoxColliderPlayButton}, {"m_lbl_Play", m_lbl_Play}}))
        return;
    BindTaps(*this, {{m_WithComputerButton, &ChoosePlayerScript::WithComputerButtonOnTap},
                     {m_With2PlayerButton, &ChoosePlayerScript::With2PlayerButtonOnTap},
                     {m_With3PlayerButton, &ChoosePlayerScript::With3PlayerButtonOnTap},
                     {m_With4PlayerButton, &ChoosePlayerScript::With4PlayerButtonOnTap},
                     {m_PlayButton, &ChoosePlayerScript::PlayButtonOnTap},
                     {m_CloseButton, &ChoosePlayerScript::CloseButtonOnTap}});
}

void ChoosePlayerScript::WithComputerButtonOnTap(GameObject& tapped) { Choose(kWithComputer, tapped); }
void ChoosePlayerScript::With2PlayerButtonOnTap(GameObject& tapped) { Choose(2, tapped); }
void ChoosePlayerScript::With3PlayerButtonOnTap(GameObject& tapped) { Choose(3, tapped); }
void ChoosePlayerScript::With4PlayerButtonOnTap(GameObject& tapped) { Choose(4, tapped); }

void ChoosePlayerScript::Choose(int players, GameObject& tapped) {
    Settings::get().iNoUserPlayed(players);
    UpdateTickMark(tapped);
}

void ChoosePlayerScript::UpdateTickMark(GameObject& tapped) {
    TintPlay(kPlayEnabled);
    m_BoxColliderPlayButton->SetEnabled(true);
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    // Must come before the new tick, or it would clear that one as well. It reaches only the boxes
    // in arrCheckBox, while the tick goes to the tapped button's child named "CheckBox", so both
    // must refer to the same sprites.
    UntickAll();
    if (Transform* box = tapped.transform().Find("CheckBox"))
        if (auto* sprite = box->gameObject().GetComponent<Sprite>()) sprite->SetSpriteName(kTicked);
}

void ChoosePlayerScript::PlayButtonOnTap(GameObject&) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    // The panel is already hidden when the callback runs.
    gameObject().SetActive(false);
    if (_CallBack) _CallBack(true);
}

void ChoosePlayerScript::CloseButtonOnTap(GameObject&) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    gameObject().world().LoadScene("SplashScreen");
}

// The button and its label are tinted separately, so both must be passed here to look alike.
void ChoosePlayerScript::TintPlay(Color color) {
    Tint(m_PlayButton, color);
    Tint(m_lbl_Play, color);
}

void ChoosePlayerScript::UntickAll() {
    for (Sprite* box : arrCheckBox)
        if (box) box->SetSpriteName(kUnticked);
}

}  // namespace meadow
