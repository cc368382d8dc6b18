/*
 * Tells a completed hold from a plain tap on the same button. The tap handler reports presses and
 * taps, Update counts the time while a press lasts, and a flag carries the outcome of the hold to
 * the tap handling, which then stays silent.
 */
#include "frame/kit/grown_up_hold.h"

#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr float kHintSeconds = 2.5f;
constexpr float kRingMargin = 36;
constexpr Vec2 kHintSize{360, 50};
constexpr const char* kHideHint = "HideHint";

}  // namespace

void GrownUpHold::Awake() {
    TapHandler& taps = TapHandler::Of(gameObject());
    taps.onPress.Add([this](GameObject&, bool down) { Press(down); });
    taps.onTap.Add([this](GameObject&) { Tap(); });
    ShowRing(0);
}

void GrownUpHold::Press(bool down) {
    m_holding = down;
    m_heldFor = 0;
    // Cleared on a new press and not on release, so a tap reported after the finger lifts still
    // sees that the hold completed.
    if (down) m_heldThisPress = false;
    ShowRing(0);
}

void GrownUpHold::Tap() {
    if (m_heldThisPress) return;
    if (onPlainTap) onPlainTap();
    if (!hint) return;
    hint->SetActive(true);
    // Restarts the countdown: a second tap 2 s after the first keeps the hint up until 4.5 s, not
    // 2.5 s.
    CancelInvoke(kHideHint);
    Invoke(kHideHint, kHintSeconds, [this] {
        if (hint) hint->SetActive(false);
    });
}

void GrownUpHold::Update() {
    if (!m_holding) return;
    // Unscaled time, so slowing or stopping game time does not lengthen the hold. After 0.5 s the
    // ring is a quarter full.
    m_heldFor += gameObject().world().time().unscaledDeltaTime();
    if (m_heldFor < kHoldSeconds) {
        ShowRing(m_heldFor / kHoldSeconds);
        return;
    }
    // The state is settled before onHeld runs, so the callback fires once per press, even if the
    // finger stays down.
    m_holding = false;
    m_heldThisPress = true;
    ShowRing(0);
    if (hint) hint->SetActive(false);
    if (onHeld) onHeld();
}

// Drops a press cut short by disabling, so the count does not carry on once the button is enabled
// again.
void GrownUpHold::OnDisable() {
    m_holding = false;
    ShowRing(0);
}

void GrownUpHold::ShowRing(float fill) {
    if (!ring) return;
    ring->SetFillAmount(fill);
    ring->gameObject().SetActive(fill > 0);
}

GrownUpHold* AddGrownUpHold(GameObject& button, int depth, Vec3 hintAt, Pivot hintPivot) {
    auto* buttonSprite = button.GetComponent<Sprite>();
    // A button without a sprite counts as 96 wide, which gives a ring of 132.
    const float size = (buttonSprite ? buttonSprite->width() : 96) + kRingMargin;
    Sprite& ring = AddSprite(button, "HoldRing", "Highlighter", {}, depth, {size, size});
    ring.type = Sprite::Type::Filled;
    ring.fillDirection = Sprite::FillDirection::Radial360;
    // The note sits on a pale pill, readable over the sky and the clouds.
    Sprite& hint = AddSprite(button, "HoldHint", "Name_Bg", hintAt, depth, kHintSize);
    hint.pivot = hintPivot;
    const Vec2 corner = PivotOffset(hintPivot);
    // The label is placed from the pill's pivot back to its centre: a corner of (1, 0.5) gives an
    // offset of (-180, 0).
    AddLabel(hint.gameObject(), "Text", "Grown-ups: press and hold", look::kSmallTextSize, look::kInk,
             {(0.5f - corner.x) * kHintSize.x, (0.5f - corner.y) * kHintSize.y, 0}, depth + 1);
    hint.gameObject().SetActive(false);
    auto* hold = button.AddComponent<GrownUpHold>();
    hold->ring = &ring;
    hold->hint = &hint.gameObject();
    return hold;
}

}  // namespace meadow
