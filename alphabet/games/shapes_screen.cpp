// Timeline of the shapes game (seconds; w is the width of the base container, the screen's):
//  1. 0.0   the bubble is hidden, the gap closed (its sides at 1.3 wide), the hero off screen.
//  2. 0.5   the hero walks in from -0.7 w to -0.2 w over 1.5 s.
//  3. 1.0   the gap opens: its sides back to 1 over 0.8 s.
//  4. 2.0   the hero stops.
//  5. 3.0   the question: "n/3", five cards in a new order, the outline of one of four shapes
//           (never "Squre") fading in to half over 1 s.
//  6. 6.0   the bubble, its icon moving on to the next shape every 2 s.
//     Later questions start at step 2 with no wait: cards 2.5 s and the bubble 5.5 s after it.
//  The child drags a card; it follows the finger. When it is let go:
//  7. right shape over the outline: +0 it snaps in, "Well Done", the outline goes; +1 the card
//     fades and squashes over 0.7 s and the gap closes over 0.8 s; +2 the hero walks off over
//     2 s; +3 the other cards spin away over 0.5 s; +4 the next question (step 2), or after the
//     third the result panel. Nothing is picked up from +0 until the next question is dealt.
//  8. another shape over the outline: home at once, "Try Again", half a star off (at most one
//     star a question); +1 the icon again.
//  9. anywhere else: home at once; +1 the icon again.
// 10. result panel: as many stars as are left, in halves; its button says the tap and leads to
//     "ModeScene" after 0.1 s. The back key closes the panel, or else leads to "ModeScene" after
//     0.1 s, without a sound.
#include "alphabet/games/shapes_screen.h"

#include <algorithm>
#include <numeric>

#include "alphabet/games/finale_object_script.h"
#include "alphabet/games/shape_prefab_script.h"
#include "alphabet/games/thought_pop_up_script.h"
#include "data/util/util.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/controller_helpers.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_animation.h"
#include "platform/ui/table.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_rotation.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

constexpr const char* kShapesTapClip = "Sounds/onec/ButtonTap";
constexpr const char* kShapesMenuScene = "ModeScene";
constexpr const char* kCardNamePrefix = "100";

// Waits and tweens, in the order of the timeline.
constexpr float kFirstWalkDelay = 0.5f;
constexpr float kLaterWalkDelay = 0;
constexpr float kWalkInSeconds = 1.5f;
constexpr float kGapOpensAfter = 0.5f;
constexpr float kGapSeconds = 0.8f;
constexpr float kStopAfterGap = 1;
constexpr float kDealAfterStop = 1;
constexpr float kBubbleAfterDeal = 3;
constexpr float kWalkOffDelay = 1;
constexpr float kCardFadeSeconds = 0.7f;
constexpr float kWalkOffAfterFade = 1;
constexpr float kWalkOffSeconds = 2;
constexpr float kRowClearDelay = 1;
constexpr float kRowSpinSeconds = 0.5f;
constexpr float kIconBackAfter = 1;
constexpr float kNextQuestionDelay = 0;
constexpr float kResultDelay = 0;
constexpr float kShapesToMenuDelay = 0.1f;

// The hero's marks, as parts of w.
constexpr float kHeroStart = -0.7f;
constexpr float kHeroStop = -0.2f;
constexpr float kHeroEnd = 0.7f;
// The gap's sides: closed (the hero can walk over it) and open.
constexpr Vec3 kGapClosed{1.3f, 1, 1};
constexpr Vec3 kGapOpen{1, 1, 1};
constexpr Vec3 kCardSquashed{0, 1, 1};
constexpr Vec3 kCardGone{0, 0, 1};
constexpr Vec3 kShapesHalfTurn{0, 0, 180};

void SetScaleAtOnce(GameObject* object, Vec3 scale) {
    if (object) TweenScale::Begin(*object, 0, scale);
}

}  // namespace

void ShapeSceneScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void ShapeSceneScript::Start() {
    Settings::get().isPauseScreenOpen = false;
    if (m_NoExitButton) Bind(*m_NoExitButton, [this](GameObject&) { OkButtonOnTap(); });
    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
    iCurrentQusCount = 0;
    fMaxStarValues = kStarsAtStart;
    if (m_BackGround) m_BackGround->shader = m_UnlitTransparentColored;
    StartRoutine(HeroMoveFromStart(kFirstWalkDelay));
}

Routine ShapeSceneScript::HeroMoveFromStart(float delay) {
    SetBubble(false, false, false);
    co_await Wait(delay);

    const float w = m_BaseContainer ? m_BaseContainer->width() : 0;
    if (m_Hero) {
        Transform& hero = m_Hero->transform();
        const Vec3 at = hero.localPosition();
        hero.SetLocalPosition({kHeroStart * w, at.y, at.z});
        TweenPosition::Begin(m_Hero->gameObject(), kWalkInSeconds, {kHeroStop * w, at.y, at.z});
    }
    if (m_HeroAni) m_HeroAni->SetEnabled(true);
    co_await Wait(kGapOpensAfter);

    ScaleGapSides(kGapSeconds, kGapOpen);
    co_await Wait(kStopAfterGap);

    if (m_HeroAni) m_HeroAni->SetEnabled(false);
    co_await Wait(kDealAfterStop);

    DisplayCard();
    co_await Wait(kBubbleAfterDeal);

    SetBubble(true, false, true);
}

void ShapeSceneScript::IncQusCount() {
    ++iCurrentQusCount;
    if (m_lbl_QusCount) m_lbl_QusCount->SetText(std::to_string(iCurrentQusCount) + "/" + std::to_string(MAX_QUS_OUNT));
}

void ShapeSceneScript::DisplayCard() {
    IncQusCount();
    std::vector<int> order(MAX_SMALL_CARD_COUNT);
    std::iota(order.begin(), order.end(), 0);
    arrQusIndex = Util::Shuffle(order);

    World& world = gameObject().world();
    if (m_SmallCardTable) {
        for (int i = 0; i < MAX_SMALL_CARD_COUNT; ++i) {
            GameObject* card = world.Instantiate(m_CardPrefab, &m_SmallCardTable->transform());
            if (!card) break;
            card->SetName(kCardNamePrefix + std::to_string(i));
            card->transform().SetLocalPosition({});
            card->transform().SetLocalScale({1, 1, 1});
            if (auto* shape = card->GetComponent<ShapePrefabScript>())
                shape->InitShape(arrQus[static_cast<std::size_t>(arrQusIndex[static_cast<std::size_t>(i)])]);
        }
        // The row is laid out once a question: a card picked up leaves its place empty.
        Show(&m_SmallCardTable->gameObject(), true);
        m_SmallCardTable->Reposition();
    }

    // "Squre" is the last name and is never asked.
    const int r = Random::Shared().Range(0, static_cast<int>(arrQus.size()) - 1);
    if (auto* finale = m_FinaleBox ? m_FinaleBox->GetComponent<FinaleObjectScript>() : nullptr)
        finale->InitShape(arrQus[static_cast<std::size_t>(r)]);
    isQusAnswered = false;
}

void ShapeSceneScript::Update() {
    World& world = gameObject().world();
    if (BackKeyDown(world)) {
        if (ResultShowing())
            Show(m_Exit_Panel_p3, false);
        else
            StartRoutine(LoadScene(kShapesToMenuDelay, kShapesMenuScene));
    }

    const Input& input = world.input();
    if (input.GetPointer()) {
        if (const Camera* camera = Camera::ForLayer(world, gameObject().layer())) {
            ray = camera->ScreenPointToRay(input.pointerPosition());
            if (!isAttechedObject && Physics::Raycast(world, ray, hit)) PickUp(hit.collider->gameObject());
            if (isAttechedObject) DragTo(input.pointerPosition());
        }
    }
    if (input.GetPointerUp() && isAttechedObject) {
        isAttechedObject = false;
        CheckIsCorrectPos();
    }
}

// Only a card of the row is taken; the target, the result panel and what lies under it never are.
void ShapeSceneScript::PickUp(GameObject& object) {
    if (isQusAnswered || ResultShowing() || !m_FinaleBox) return;
    if (object.name() == m_FinaleBox->name() || !object.GetComponent<ShapePrefabScript>()) return;
    SetBubble(false, false, false);
    isAttechedObject = true;
    m_AttachedObject = &object;
    object.transform().SetParent(m_FinaleBox->transform().parent());
}

// The card's centre follows the finger, in the space of the target's parent.
void ShapeSceneScript::DragTo(Vec2 pointer) {
    const Camera* camera = Camera::ForLayer(gameObject().world(), gameObject().layer());
    if (!camera || !m_AttachedObject) return;
    const Vec3 local = transform().InverseTransformPoint(camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}));
    const float baseY = m_BaseContainer ? m_BaseContainer->transform().localPosition().y : 0;
    m_AttachedObject->transform().SetLocalPosition({local.x, local.y - baseY, local.z});
}

void ShapeSceneScript::CheckIsCorrectPos() {
    GameObject* card = m_AttachedObject.Get();
    if (!card || !m_FinaleBox) return;
    auto* shape = card->GetComponent<ShapePrefabScript>();
    auto* finale = m_FinaleBox->GetComponent<FinaleObjectScript>();
    if (!shape || !finale) return;
    const auto* collider = card->GetComponent<Collider>();
    const bool overTarget = collider && finale->Holds(*collider);

    if (overTarget && shape->strName == finale->strName) {
        isQusAnswered = true;
        card->transform().SetLocalPosition(m_FinaleBox->transform().localPosition());
        SetBubble(true, true, false, "Well Done");
        TweenAlpha::Begin(*m_FinaleBox, 0, 0.0f);
        const Vec3 hero = m_Hero ? m_Hero->transform().localPosition() : Vec3{};
        const float w = m_BaseContainer ? m_BaseContainer->width() : 0;
        StartRoutine(HeroMoveToEnd(kWalkOffDelay, {kHeroEnd * w, hero.y, hero.z}));
        return;
    }

    shape->ResetPosition();
    if (!overTarget) {
        BubbleLater(kIconBackAfter, true, false, true);
        return;
    }
    const int question = iCurrentQusCount - 1;
    if (question >= 0 && question < static_cast<int>(arrStarts.size()) && arrStarts[static_cast<std::size_t>(question)]) {
        Sprite& star = *arrStarts[static_cast<std::size_t>(question)];
        if (star.fillAmount() > 0) fMaxStarValues -= kWrongDropCost;
        star.SetFillAmount(std::max(0.0f, star.fillAmount() - kWrongDropCost));
    }
    SetBubble(true, true, false, "Try Again");
    BubbleLater(kIconBackAfter, true, false, true);
}

Routine ShapeSceneScript::ThoughtPopUp(float delay, bool isGo, bool isText, bool isShapes,
                                       std::string strTextToBeChang) {
    co_await Wait(delay);
    ApplyBubble(isGo, isText, isShapes, strTextToBeChang);
}

void ShapeSceneScript::SetBubble(bool isGo, bool isText, bool isShapes, const std::string& text) {
    m_bubbleChange.Stop();
    ApplyBubble(isGo, isText, isShapes, text);
}

void ShapeSceneScript::BubbleLater(float delay, bool isGo, bool isText, bool isShapes, std::string text) {
    m_bubbleChange.Stop();
    m_bubbleChange = StartRoutine(ThoughtPopUp(delay, isGo, isText, isShapes, std::move(text)));
}

void ShapeSceneScript::ApplyBubble(bool isGo, bool isText, bool isShapes, const std::string& text) {
    if (!thoughtPopUpScript) return;
    Show(&thoughtPopUpScript->gameObject(), isGo);
    Show(thoughtPopUpScript->m_lbl_Msg, isText);
    if (thoughtPopUpScript->m_UISprite) Show(&thoughtPopUpScript->m_UISprite->gameObject(), isShapes);
    if (!text.empty() && thoughtPopUpScript->m_lbl_Msg)
        if (auto* label = thoughtPopUpScript->m_lbl_Msg->GetComponent<Label>()) label->SetText(text);
}

Routine ShapeSceneScript::HeroMoveToEnd(float delay, Vec3 position) {
    co_await Wait(delay);

    SetBubble(false, false, false);
    if (GameObject* card = m_AttachedObject.Get()) {
        TweenAlpha::Begin(*card, kCardFadeSeconds, 0.0f);
        TweenScale::Begin(*card, kCardFadeSeconds, kCardSquashed);
    }
    ScaleGapSides(kGapSeconds, kGapClosed);
    co_await Wait(kWalkOffAfterFade);

    StartRoutine(DeletObject(kRowClearDelay));
    if (m_HeroAni) m_HeroAni->SetEnabled(true);
    if (m_Hero) TweenPosition::Begin(m_Hero->gameObject(), kWalkOffSeconds, position)->method = EaseMethod::EaseIn;
    co_await Wait(kWalkOffSeconds);

    if (iCurrentQusCount < MAX_QUS_OUNT)
        StartRoutine(NextQusGenrating(kNextQuestionDelay));
    else
        StartRoutine(ExitButtonOnTap(kResultDelay));
}

Routine ShapeSceneScript::DeletObject(float delay) {
    co_await Wait(delay);
    if (!m_SmallCardTable) co_return;
    World& world = gameObject().world();
    for (const auto& child : m_SmallCardTable->gameObject().children()) {
        GameObject& card = *child;
        if (card.destroyRequested()) continue;
        TweenScale::Begin(card, kRowSpinSeconds, kCardGone)->method = EaseMethod::EaseInOut;
        TweenRotation::Begin(card, kRowSpinSeconds, kShapesHalfTurn)->method = EaseMethod::EaseInOut;
        world.Destroy(&card, kRowSpinSeconds);
    }
}

Routine ShapeSceneScript::NextQusGenrating(float delay) {
    co_await Wait(delay);
    if (m_AttachedObject) gameObject().world().Destroy(m_AttachedObject.Get());
    SetScaleAtOnce(m_LeftBG, kGapClosed);
    SetScaleAtOnce(m_RightBG, kGapClosed);
    StartRoutine(HeroMoveFromStart(kLaterWalkDelay));
}

Routine ShapeSceneScript::ExitButtonOnTap(float delay) {
    co_await Wait(delay);
    Show(m_Exit_Panel_p3, true);
    for (Sprite* star : arrDoneStarts) {
        if (fMaxStarValues <= 0) break;
        if (!star) continue;
        if (fMaxStarValues >= 1) {
            star->SetFillAmount(1);
            fMaxStarValues -= 1;
        } else {
            star->SetFillAmount(fMaxStarValues);
            fMaxStarValues = 0;
        }
    }
}

void ShapeSceneScript::OkButtonOnTap() {
    PlaySoundClipFromResource(kShapesTapClip);
    StartRoutine(LoadScene(kShapesToMenuDelay, kShapesMenuScene));
}

void ShapeSceneScript::NoButtonOnTap() {
    PlaySoundClipFromResource(kShapesTapClip);
    Show(m_Exit_Panel_p3, false);
    Settings::get().isPauseScreenOpen = false;
}

Routine ShapeSceneScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void ShapeSceneScript::ScaleGapSides(float seconds, Vec3 scale) {
    for (GameObject* side : {m_LeftBG, m_RightBG})
        if (side) TweenScale::Begin(*side, seconds, scale);
}

bool ShapeSceneScript::ResultShowing() const { return m_Exit_Panel_p3 && m_Exit_Panel_p3->activeInHierarchy(); }

}  // namespace meadow
