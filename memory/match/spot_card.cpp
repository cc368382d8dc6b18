/*
 * Runs one card on the match's table: its layout, the pictures on its face and its two countdowns.
 * UpdateSize has to come after Awake, which saves the positions it works from, and it sets
 * sclFrom, the scale that Pulse and ResetScale build on. ShowItems fills the face by the slots in
 * listTransform and reuses the pictures kept in listItem. CardOnTapAction starts a turn, which
 * either is stopped or runs out, calls back and passes into the lock-out. FinishedAllcards closes
 * the card.
 */
#include "memory/match/spot_card.h"

#include <algorithm>
#include <cmath>

#include "data/content/card.h"
#include "data/content/pc_transform.h"
#include "frame/kit/controller_helpers.h"
#include "frame/settings.h"
#include "memory/match/player_avatar.h"
#include "memory/match/spot_item.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween/tween_counter.h"
#include "platform/ui/tween/tween_scale.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

// --- waits
constexpr float kCountSeconds = 1;
constexpr float kSpotCardPulseSeconds = 0.5f;
constexpr float kReadyStep = 0.5f;
constexpr float kStarsSeconds = 3.1f;

constexpr float kPulseTo = 0.9f;
constexpr float kReadyGrowTo = 3;
// A flipped part is turned half a turn in the plane (as a scale of -1, -1 would mirror it twice),
// so it reads from across the table.
constexpr Vec3 kFlipped{0, 0, 180};
constexpr Vec3 kUpright{};
constexpr Vec3 kUnscaled{1, 1, 1};
// The face sits this far from its area's middle, away from its player, leaving the name band.
constexpr float kFaceShift = 25;
// Has to match kTick: 1 / 0.05 = 20. The lock's label divides by it to turn ticks into seconds.
constexpr int kTicksPerSecond = 20;

constexpr const char* kSpotCardStarBurst = "FX/FX_Prefabs/fx_stars";
constexpr Vec3 kStarsAt{0, 0, -100};
// In the card's units, so the burst grows with the card.
constexpr float kStarsScale = 5;
constexpr const char* kClosedFace = "Spot_Card_Close";

// Rounds because 0.05 has no exact float value; cutting the quotient off could lose a tick. A turn
// of 2.5 s gives 50 ticks.
int TicksOf(float seconds) { return static_cast<int>(std::lround(seconds / SpotCardScript::kTick)); }

float TimerSecondsFor(int difficulty) {
    if (difficulty == 1) return 2;
    if (difficulty == 2) return 2.5f;
    return 3;
}

// Half a turn about the parent's origin: a part at (100, -200) goes to (-100, 200) and is itself
// turned by 180 degrees, with z kept.
void PlaceFlipped(GameObject* part, bool isFlip, Vec3 upright) {
    if (!part) return;
    part->transform().SetLocalPosition(isFlip ? Vec3{-upright.x, -upright.y, upright.z} : upright);
    part->transform().SetLocalEulerAngles(isFlip ? kFlipped : kUpright);
}

}  // namespace

// UpdateSize places the parts from these saved positions and not from where they currently are, so
// laying the same card out twice doesn't turn a flipped part back.
void SpotCardScript::Awake() {
    if (CardCountBg) m_countAt = CardCountBg->transform().localPosition();
    if (m_TimerBar) m_timerAt = m_TimerBar->transform().localPosition();
    if (m_NameBg) m_nameAt = m_NameBg->transform().localPosition();
}

void SpotCardScript::Start() { MAX_TIMER = TimerSecondsFor(Settings::get().iDiffiCutltyLevel()); }

void SpotCardScript::UpdateSize(const std::string& name, std::shared_ptr<Card> topCard, float w, float h, bool bUser,
                                int count, bool isFlip, Constants::CardPos pos) {
    Show(PodiumRank ? &PodiumRank->gameObject() : nullptr, false);
    isUser = bUser;
    card = std::move(topCard);
    // Only a player's card takes taps. This also switches the collider on again after
    // FinishedAllcards has switched it off.
    if (boxCollider) boxCollider->SetEnabled(bUser);
    if (bUser) {
        // The template holds each part where it sits for a player at the near edge.
        PlaceFlipped(CardCountBg, isFlip, m_countAt);
        PlaceFlipped(m_TimerBar, isFlip, m_timerAt);
        PlaceFlipped(m_NameBg, isFlip, m_nameAt);
        if (PodiumRank) PodiumRank->gameObject().transform().SetLocalEulerAngles(isFlip ? kFlipped : kUpright);
        if (m_LockiCon) m_LockiCon->transform().SetLocalEulerAngles(isFlip ? kFlipped : kUpright);
        if (lbl_Name) lbl_Name->SetText(name);
        // Reads `seat` for the fallback picture, so the seat has to be set before this call.
        if (avatar) avatar->SetSpriteName(PlayerAvatarPicture(name, seat));
        PlayerName = name;
    } else {
        Show(CardCountBg, false);
        Show(m_NameBg, false);
    }
    if (widget && gameObject().parentObject()) {
        GameObject* area = gameObject().parentObject();
        // LEFT spans 0 to 0.5 of the area's width, RIGHT 0.5 to 1, and any other position the full
        // 0 to 1.
        const float left = pos == Constants::CardPos::RIGHT ? 0.5f : 0;
        const float right = pos == Constants::CardPos::LEFT ? 0.5f : 1;
        widget->SetAnchor(Side::Left, area, left, 0);
        widget->SetAnchor(Side::Right, area, right, 0);
        widget->SetAnchor(Side::Bottom, area, 0, 0);
        widget->SetAnchor(Side::Top, area, 1, 0);
    }
    for (Sprite* side : {sprite, TempSpotCard})
        if (side) side->SetDimensions(kFaceSize, kFaceSize);
    // An area of 400 x 500 gives min(400, 450) / 450, about 0.89. The floor of 0.01 keeps the
    // scale positive when the area is no higher than the name band.
    sclFrom = std::max(0.01f, std::min(w, h - kNameBand) / kFaceSize);
    if (m_Card) {
        const float shift = bUser ? (isFlip ? -kFaceShift : kFaceShift) : 0;
        m_Card->transform().SetLocalPosition({0, shift, 0});
        m_Card->transform().SetLocalScale({sclFrom, sclFrom, 1});
    }
    UpdateCardCount(count);
}

SpotItemScript* SpotCardScript::AddItem() {
    if (!sprite) return nullptr;
    GameObject* made = gameObject().world().Instantiate(prfb_SpotItem, &sprite->transform());
    auto* item = made ? made->GetComponent<SpotItemScript>() : nullptr;
    if (item) listItem.push_back(item);
    return item;
}

// A null card or one without pictures leaves `ids` empty, so the loops below only hide what the
// face showed before.
void SpotCardScript::ShowItems(const std::shared_ptr<Card>& topCard, bool isReDraw) {
    card = topCard;
    const std::vector<std::string> ids = topCard ? topCard->Objects().value_or(std::vector<std::string>{})
                                                 : std::vector<std::string>{};
    // A card never shows more pictures than the level has slots for.
    const std::size_t shown = std::min(ids.size(), listTransform.size());
    // One above the face, so the pictures are drawn over it.
    const int itemDepth = (sprite ? sprite->depth : 0) + 1;
    for (std::size_t k = 0; k < shown; ++k) {
        SpotItemScript* item = k < listItem.size() ? listItem[k] : AddItem();
        if (!item) break;
        item->gameObject().SetActive(true);
        // A picture that was never placed is laid out in full even in a redraw. With 6 placed so
        // far and 8 to show, pictures 6 and 7 get false here.
        item->UpdateItemForCard(*listTransform[k], ids[k], itemDepth, isReDraw && k < m_itemsPlaced);
    }
    // Spare pictures are hidden and kept for a later card that needs more of them.
    for (std::size_t k = shown; k < listItem.size(); ++k) listItem[k]->gameObject().SetActive(false);
    m_itemsPlaced = std::max(m_itemsPlaced, shown);
}

void SpotCardScript::UpdateCardCount(int count) {
    if (!lbl_CardCount) return;
    TweenCounter::Begin(lbl_CardCount->gameObject(), kCountSeconds, count);
}

void SpotCardScript::Pulse() {
    if (!m_Card) return;
    // Works from sclFrom and not from the current scale, so a pulse begun in the middle of another
    // doesn't shrink the card further.
    auto* pulse = TweenScale::Begin(*m_Card, kSpotCardPulseSeconds, {sclFrom * kPulseTo, sclFrom * kPulseTo, 1});
    pulse->style = Tweener::Style::PingPong;
}

void SpotCardScript::ResetScale() {
    if (!m_Card) return;
    // The tween has to be off before the scale is set, or its next step would overwrite the value.
    if (auto* pulse = m_Card->GetComponent<TweenScale>()) pulse->SetEnabled(false);
    m_Card->transform().SetLocalScale({sclFrom, sclFrom, 1});
}

void SpotCardScript::CardOnTapAction(std::function<void(bool)> callback) {
    if (!isUser) return;
    // A second tap ends the turn early: the new callback is ignored, the stored one is dropped
    // without being called, and no lock-out follows.
    if (isTimerActive) {
        StopTimer();
        return;
    }
    _Callback = std::move(callback);
    // At least one tick, because UpdateTimer divides by this number to fill the bar. At 50 ticks
    // each one takes 0.02 off the bar.
    m_maxTimerTicks = std::max(1, TicksOf(MAX_TIMER));
    m_timerTicks = m_maxTimerTicks;
    fActionTimer = MAX_TIMER;
    isTimerActive = true;
    Show(m_TimerBar, true);
    if (TimerBar) TimerBar->SetFillAmount(1);
    if (TimerSounObj && Settings::get().isGameSoundFX()) TimerSounObj->Play();
    Pulse();
    InvokeRepeating("UpdateTimer", kTick, kTick, [this] { UpdateTimer(); });
}

// Drops the callback without calling it; whoever still needs it has to take it out first, as
// UpdateTimer does. The name given to CancelInvoke must be the one CardOnTapAction registered.
void SpotCardScript::StopTimer() {
    CancelInvoke("UpdateTimer");
    _Callback = nullptr;
    isTimerActive = false;
    m_timerTicks = 0;
    fActionTimer = 0;
    Show(m_TimerBar, false);
    if (TimerSounObj) TimerSounObj->Stop();
    ResetScale();
}

void SpotCardScript::UpdateTimer() {
    if (!isTimerActive) return;
    --m_timerTicks;
    fActionTimer = static_cast<float>(m_timerTicks) * kTick;
    if (TimerBar) TimerBar->SetFillAmount(static_cast<float>(m_timerTicks) / static_cast<float>(m_maxTimerTicks));
    if (m_timerTicks > 0) return;
    // The callback is moved out before StopTimer clears it. It then runs with the timer already
    // stopped, so timerRunning() is false inside it, and the lock-out begins only after it
    // returns.
    const std::function<void(bool)> callback = std::move(_Callback);
    StopTimer();
    if (callback) callback(true);
    SetBlock();
}

// Only sets the state and the display: no method of this class refuses a turn while isBlock is
// set, so the caller has to test it.
void SpotCardScript::SetBlock() {
    Show(m_LockiCon, true);
    isBlock = true;
    m_blockTicks = TicksOf(MAX_BLOCK_TIMER);
    fBlockTimer = MAX_BLOCK_TIMER;
    // What the first tick will show, so the lock never shows 6.
    ShowBlockSeconds(m_blockTicks - 1);
    // A lock-out set during another starts again from the full time; without the cancel, two
    // repeating calls could count the same ticks down twice as fast.
    CancelInvoke("UpdateBlockTimer");
    InvokeRepeating("UpdateBlockTimer", kTick, kTick, [this] { UpdateBlockTimer(); });
}

void SpotCardScript::ShowBlockSeconds(int ticksLeft) {
    // Whole seconds, rounded down: the lock starts at 119 / 20 = 5 and shows 0 throughout its last
    // 19 ticks.
    if (lbl_BlockTimer) lbl_BlockTimer->SetText(std::to_string(std::max(0, ticksLeft) / kTicksPerSecond));
}

void SpotCardScript::UpdateBlockTimer() {
    --m_blockTicks;
    fBlockTimer = static_cast<float>(m_blockTicks) * kTick;
    ShowBlockSeconds(m_blockTicks);
    if (m_blockTicks > 0) return;
    CancelInvoke("UpdateBlockTimer");
    isBlock = false;
    Show(m_LockiCon, false);
}

void SpotCardScript::FinishedAllcards(int iRankPos) {
    // The badge pictures cover places 0 to 2; a player in any other place gets the closed face and
    // the stars without a badge.
    if (PodiumRank && iRankPos >= 0 && iRankPos < static_cast<int>(arrPodiumRankImage.size())) {
        PodiumRank->SetSpriteName(arrPodiumRankImage[static_cast<std::size_t>(iRankPos)]);
        PodiumRank->gameObject().SetActive(true);
    }
    if (sprite) sprite->SetSpriteName(kClosedFace);
    TurnFace(0);
    if (boxCollider) boxCollider->SetEnabled(false);
    // Hiding the pictures also makes ItemFor and Shows find nothing on a finished card.
    for (SpotItemScript* item : listItem) item->gameObject().SetActive(false);
    Show(CardCountBg, false);
    ParticalEffect();
}

void SpotCardScript::ParticalEffect() {
    if (!m_Card) return;
    World& world = gameObject().world();
    GameObject* burst = world.Instantiate(kSpotCardStarBurst, &m_Card->transform());
    if (!burst) return;
    burst->SetName("fx_stars");
    burst->transform().SetLocalPosition(kStarsAt);
    burst->transform().SetLocalScale({kStarsScale, kStarsScale, kStarsScale});
    // Twenty above the face's depth, which also clears the pictures that ShowItems puts one above
    // it.
    if (auto* particles = burst->GetComponent<ParticleSystem>())
        particles->sortingOrder = (sprite ? sprite->depth : 0) + 20;
    world.Destroy(burst, kStarsSeconds);
}

// A relative shift that moves the face and its pictures together, hidden ones included, so their
// order among themselves holds. Calling it with 10 and later with -10 restores the depths.
void SpotCardScript::UpdateDepthBy(int depth) {
    if (sprite) sprite->depth += depth;
    for (SpotItemScript* item : listItem) item->SetDepth(item->depth() + depth);
}

void SpotCardScript::TurnFace(float degrees) {
    // The pictures turn along because AddItem makes them children of the face.
    if (sprite) sprite->transform().SetLocalEulerAngles({0, 0, degrees});
}

SpotItemScript* SpotCardScript::ItemFor(const std::string& itemId) const {
    // Hidden pictures are skipped because they can still carry the id of an earlier card.
    for (SpotItemScript* item : listItem)
        if (item->gameObject().activeSelf() && item->itemId == itemId) return item;
    return nullptr;
}

bool SpotCardScript::Shows(const std::string& itemId) const { return ItemFor(itemId) != nullptr; }

Routine SpotCardScript::AreYouReadyAnim() {
    if (!lbl_AreYouReady) co_return;
    Ref<Label> label = lbl_AreYouReady;
    label->gameObject().SetActive(true);
    // The counter is the member `i`, so only one run per card may be active at a time. The three
    // words take 3 x 0.5 = 1.5 s.
    for (i = 0; i < static_cast<int>(strReady.size()); ++i) {
        // The label can be destroyed while the routine waits, so the reference is tested again
        // after each wait.
        if (!label) co_return;
        label->SetText(strReady[static_cast<std::size_t>(i)]);
        // Back to normal size before each word; otherwise the second would start at the 3 times
        // size the first one grew to.
        label->transform().SetLocalScale(kUnscaled);
        TweenScale::Begin(label->gameObject(), kReadyStep, {kReadyGrowTo, kReadyGrowTo, 1})->method =
            Tweener::Method::EaseOut;
        co_await Wait(kReadyStep);
    }
    if (label) label->gameObject().SetActive(false);
}

}  // namespace meadow
