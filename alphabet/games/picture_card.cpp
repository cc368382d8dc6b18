// Timeline of one card (seconds from the start of each animation):
//   open     +delay       the body folds to its edge over 0.5 s, the picture with it;
//            +delay+0.5   the word (when asked); the face unfolds over 0.5 s, picture shown.
//   close    +0           the countdown shows 3, then 2, 1, 0 every 0.6 s, blank at 2.4;
//            +delay       face and picture fold to their edge over 0.5 s, the countdown ends blank;
//            +delay+0.5   the back unfolds (mirrored) over 0.5 s, the picture hidden.
//   correct  +delay       on top of the other cards, the card grows to 1.6 over 0.5 s;
//            +delay+0.5   "CheerUp"; back to its size over 0.5 s.
#include "alphabet/games/picture_card.h"

#include <algorithm>

#include "frame/play_sound_clip.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// --- waits
constexpr float kFold = 0.5f;
constexpr float kPictureCardGrow = 0.5f;

constexpr int kCountFrom = 3;
constexpr float kCountStep = 0.6f;
constexpr float kPictureMargin = 40;
constexpr Vec3 kFolded{0, 1, 1};
constexpr Vec3 kFlat{1, 1, 1};
constexpr Vec3 kBack{-1, 1, 1};
constexpr Vec3 kChosen{1.6f, 1.6f, 1};
constexpr int kChosenBodyDepth = 100;
constexpr int kChosenPictureDepth = 101;

// The countdown stands just above the picture, in the band under the card's top edge, in
// proportion to the card.
constexpr float kCountGap = 2;
constexpr float kCountShare = 0.16f;
constexpr float kSmallestCount = 24;
constexpr float kLargestCount = 44;

constexpr const char* kPictureCardWordClips = "Sounds/onec/a_z words/";

void ScaleOver(Sprite* sprite, float seconds, Vec3 to, Tweener::Method method = Tweener::Method::Linear) {
    if (sprite) TweenScale::Begin(sprite->gameObject(), seconds, to)->method = method;
}

void SetPictureAlpha(Sprite* picture, float alpha) {
    if (picture) picture->color = Color{1, 1, 1, alpha};
}

}  // namespace

void CardPrefabScript::Awake() {
    if (m_lbl_Count) m_lbl_Count->SetText("");
}

void CardPrefabScript::InitCard(const std::string& strName) {
    strObjectname = strName;
    if (m_Card) m_Card->SetWidth(static_cast<float>(iCardW));
    if (!m_Object) return;
    m_Object->SetSpriteName(strName);
    m_Object->MakePixelPerfect();
    m_Object->SetWidth(static_cast<float>(iCardW) - kPictureMargin);
    if (!m_lbl_Count) return;
    m_lbl_Count->SetFontSize(std::clamp(static_cast<float>(iCardW) * kCountShare, kSmallestCount, kLargestCount));
    m_lbl_Count->transform().SetLocalPosition({0, m_Object->height() / 2 + kCountGap, 0});
}

void CardPrefabScript::ShowCloseCard(int w, int /*h*/, const std::string& strName) {
    iCardW = w;
    ShowFaceDown();
    isOpen = false;
    InitCard(strName);
}

void CardPrefabScript::ShowOpenCard(int w, const std::string& strName) {
    iCardW = w;
    ShowFaceUp();
    isOpen = true;
    InitCard(strName);
}

void CardPrefabScript::ShowFaceDown() {
    ScaleOver(m_Card, 0, kBack);
    ScaleOver(m_Object, 0, kFolded);
    if (m_Card) m_Card->color = closeCardColor;
    SetPictureAlpha(m_Object, 0);
}

void CardPrefabScript::ShowFaceUp() {
    ScaleOver(m_Card, 0, kFlat);
    ScaleOver(m_Object, 0, kFlat);
    if (m_Card) m_Card->color = closeOpenColor;
    SetPictureAlpha(m_Object, 1);
}

Routine CardPrefabScript::PlayCardOpenAnim(float delay, bool isPlaySound) {
    co_await Wait(delay);
    ScaleOver(m_Object, 0, kFolded);
    ScaleOver(m_Card, kFold, kFolded);
    co_await Wait(kFold);
    if (isPlaySound) PlaySoundClipFromResource(kPictureCardWordClips + strObjectname);
    if (m_Card) m_Card->color = closeOpenColor;
    ScaleOver(m_Card, kFold, kFlat);
    SetPictureAlpha(m_Object, 1);
    ScaleOver(m_Object, kFold, kFlat);
    isOpen = true;
}

Routine CardPrefabScript::PlayCardCloseAnim(float delay) {
    const RoutineHandle countdown = StartRoutine(UpdateTimer(kCountStep, kCountFrom));
    co_await Wait(delay);
    ScaleOver(m_Card, kFold, kFolded);
    ScaleOver(m_Object, kFold, kFolded);
    // The countdown is over once the card turns: no number shows on it again, face down or up.
    StopRoutine(countdown);
    if (m_lbl_Count) m_lbl_Count->SetText("");
    co_await Wait(kFold);
    if (m_Card) m_Card->color = closeCardColor;
    ScaleOver(m_Card, kFold, kBack);
    SetPictureAlpha(m_Object, 0);
    isOpen = false;
}

Routine CardPrefabScript::UpdateTimer(float delay, int value) {
    for (; value >= 0; --value) {
        if (m_lbl_Count) m_lbl_Count->SetText(std::to_string(value));
        co_await Wait(delay);
    }
    if (m_lbl_Count) m_lbl_Count->SetText("");
}

Routine CardPrefabScript::PlayCardCorrectAnim(float delay) {
    co_await Wait(delay);
    if (m_Card) m_Card->depth = kChosenBodyDepth;
    if (m_Object) m_Object->depth = kChosenPictureDepth;
    ScaleOver(m_Card, kPictureCardGrow, kChosen, Tweener::Method::EaseInOut);
    co_await Wait(kPictureCardGrow);
    PlaySoundClipFromResource("Sounds/onec/CheerUp");
    ScaleOver(m_Card, kPictureCardGrow, kFlat, Tweener::Method::EaseInOut);
}

}  // namespace meadow
