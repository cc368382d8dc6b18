// What the child sees and hears once the go button has opened the panel:
//  1. 0 s: the set-up behind dims to half; the panel names the players ("Plyed Game With", then
//     "A, B and C"), the range "Card values (1-N)" and the slider at N, the most cards each can get.
//  2. Whenever the number changes (N at once, then as the slider moves, never below 1): the
//     number jumps back to its place and size, grows to twice its size while rising over 0.5 s,
//     and 0.7 s after the change shrinks back down over 0.4 s.    (kPopGrow, kPopBack, kPopShrink)
//  3. Play: the tap sound, and the match 0.3 s later.                           (kCardPerPlayerPanelToMatchDelay)
//  4. Close: the tap sound; the panel goes and the set-up is bright again.
#include "memory/setup/card_per_player_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/content/cards_manager.h"
#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

constexpr float kPopGrow = 0.5f;
constexpr float kPopBack = 0.7f;
constexpr float kPopShrink = 0.4f;
constexpr float kCardPerPlayerPanelToMatchDelay = 0.3f;

constexpr float kCardPerPlayerPanelDimmed = 0.5f;
constexpr Vec3 kRestScale{1, 1, 1};
constexpr Vec3 kPopScale{2, 2, 2};

// The range text keeps the control character between its words; labels do not draw it.
constexpr const char* kRangeText = "Card values\x03 (";
constexpr const char* kDescription = "Plyed Game With\n";

// "A", "A and B", "A, B and C".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += i + 1 == names.size() ? " and " : ", ";
        joined += names[i];
    }
    return joined;
}

// The cards of the chosen level: easy for 1, medium for 2, hard otherwise.
int CardsOfLevel(int level) {
    const auto records = CardsManager::AllItems();
    if (!records || records->empty() || !records->front()) return 0;
    Dificulty& levels = *records->front();
    const auto& cards = level == 1 ? levels.EasyItems() : level == 2 ? levels.MediumItems() : levels.HardItems();
    return static_cast<int>(cards.size());
}

void Ease(Tweener* tween) { tween->method = Tweener::Method::EaseInOut; }

void TapSound(SoundManager* soundManager) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
}

}  // namespace

void CradForPerPlayerScript::Start() {
    BindTaps(*this, {{m_PlayButton, &CradForPerPlayerScript::PlayButtonOnTap},
                     {m_CloseButton, &CradForPerPlayerScript::CloseButtonOnTap}});
}

void CradForPerPlayerScript::OnEnable() {
    if (m_MainPanel) m_MainPanel->SetAlpha(kCardPerPlayerPanelDimmed);
    const Settings& settings = Settings::get();
    const int iMaxCard = CardsOfLevel(settings.iDiffiCutltyLevel());
    const int players = std::max<int>(1, static_cast<int>(settings.arrOfPlayers.size()));
    // At least one card is left for the middle pile.
    m_maximum = std::max(0, (iMaxCard - 1) / players);
    // A deck too small for these players cannot be played.
    Show(m_PlayButton, m_maximum >= 1);
    if (m_DefficaltySlider) {
        m_DefficaltySlider->SetNumberOfSteps(m_maximum + 1);
        m_DefficaltySlider->SetValue(1);
    }
    if (m_lbl_ValuesText) m_lbl_ValuesText->SetText(kRangeText + std::string("1-") + std::to_string(m_maximum) + ")");
    if (lbl_Description) lbl_Description->SetText(kDescription + JoinNames(settings.arrOfPlayers));
    // The first frame shown stores the number and pops it, whatever an earlier showing left.
    iLastDefficaltyValues = 0;
}

void CradForPerPlayerScript::OnDisable() {
    if (m_MainPanel) m_MainPanel->SetAlpha(1);
}

void CradForPerPlayerScript::Update() {
    if (!m_DefficaltySlider || m_maximum < 1) return;
    const float oneStep = 1.0f / static_cast<float>(m_maximum);
    if (m_DefficaltySlider->value() < oneStep) m_DefficaltySlider->SetValue(oneStep);
    iSliderValue = std::max(1, static_cast<int>(std::lround(m_DefficaltySlider->value() * static_cast<float>(m_maximum))));
    if (iSliderValue == iLastDefficaltyValues) return;
    iLastDefficaltyValues = iSliderValue;
    if (m_lbl_DefficaltyValues) m_lbl_DefficaltyValues->SetText(std::to_string(iSliderValue));
    Settings::get().iCardPerPlayer(iSliderValue);
    m_pop.Stop();
    m_pop = StartRoutine(PopNumber());
}

Routine CradForPerPlayerScript::PopNumber() {
    if (!m_lbl_DefficaltyValues) co_return;
    GameObject& number = m_lbl_DefficaltyValues->gameObject();
    number.transform().SetLocalScale(kRestScale);
    number.transform().SetLocalPosition(numberRestPosition);
    Ease(TweenScale::Begin(number, kPopGrow, kPopScale));
    Ease(TweenPosition::Begin(number, kPopGrow, numberPopPosition));
    co_await Wait(kPopBack);
    Ease(TweenScale::Begin(number, kPopShrink, kRestScale));
    Ease(TweenPosition::Begin(number, kPopShrink, numberRestPosition));
}

void CradForPerPlayerScript::PlayButtonOnTap(GameObject&) {
    TapSound(soundManager);
    StartRoutine(Constants::LoadScene(kCardPerPlayerPanelToMatchDelay, "InGameScreen"));
}

void CradForPerPlayerScript::CloseButtonOnTap(GameObject&) {
    TapSound(soundManager);
    gameObject().SetActive(false);
}

}  // namespace meadow
