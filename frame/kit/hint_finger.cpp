#include "frame/kit/hint_finger.h"

#include "frame/kit/grown_up_hold.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

constexpr float kShownBeforeFade = 2;
constexpr float kFade = 1;
constexpr float kPulse = 1;
constexpr float kPulsing = 3;
constexpr Vec3 kPulseScale{1.2f, 1.2f, 1};
constexpr int kDepthAboveButton = 2;
// A slow fade and pulse look the same at 30 frames a second: a window with nothing else moving
// draws half the frames it would at 60 (the home's hint loops for as long as the child stays).
constexpr float kFingerStepsPerSecond = 30;
static_assert(kShownBeforeFade + kFade + kPulsing + kFade == kFingerRoundSeconds);

// One round: show, fade in, pulse, fade out.
Routine PointFinger(Ref<GameObject> finger, Ref<GameObject> goParent, FingerPose pose) {
    if (!finger) co_return;
    finger->SetActive(true);
    if (goParent) {
        finger->transform().SetParent(&goParent->transform());
        finger->transform().SetLocalPosition(pose.offset);
        finger->transform().SetLocalScale({1, 1, 1});
        auto* sprite = finger->GetComponent<Sprite>();
        auto* buttonSprite = goParent->GetComponent<Sprite>();
        if (pose.depthAboveButton && sprite && buttonSprite) sprite->depth = buttonSprite->depth + kDepthAboveButton;
    }
    co_await Wait(kShownBeforeFade);
    if (!finger) co_return;
    TweenAlpha::Begin(*finger, kFade, 1.0f)->stepsPerSecond = kFingerStepsPerSecond;
    co_await Wait(kFade);
    if (!finger) co_return;
    auto* pulse = TweenScale::Begin(*finger, kPulse, kPulseScale);
    pulse->style = Tweener::Style::PingPong;
    pulse->stepsPerSecond = kFingerStepsPerSecond;
    co_await Wait(kPulsing);
    if (!finger) co_return;
    TweenAlpha::Begin(*finger, kFade, 0.0f)->stepsPerSecond = kFingerStepsPerSecond;
    co_await Wait(kFade);
    if (!finger) co_return;
    if (auto* pulsing = finger->GetComponent<TweenScale>()) pulsing->SetEnabled(false);
}

// A hint never runs under an overlay: while one shows over the finger, the finger is hidden and
// the hint stands where it was (its waits and its fades and pulse); when the overlay closes, both
// go on from there.
class HeldUnderOverlays {
public:
    HeldUnderOverlays(Ref<GameObject> finger, RoutineHandle hint) : m_finger(std::move(finger)), m_hint(std::move(hint)) {
        if (!m_finger) return;
        m_watch = WatchOverlays(m_finger->world(), [this] { Follow(); });
        Follow();
    }
    HeldUnderOverlays(const HeldUnderOverlays&) = delete;
    HeldUnderOverlays& operator=(const HeldUnderOverlays&) = delete;

private:
    void Follow() {
        GameObject* finger = m_finger.Get();
        if (!finger || finger->destroyRequested() || !m_hint.Running()) return;
        const bool covered = UnderOverlay(*finger);
        if (covered == m_hint.Paused()) return;
        if (covered) {
            m_wasShown = finger->activeSelf();
            finger->SetActive(false);
            m_hint.Pause();
        } else {
            m_hint.Resume();
            finger->SetActive(m_wasShown);
        }
    }

    Ref<GameObject> m_finger;
    RoutineHandle m_hint;
    OverlayWatch m_watch;
    bool m_wasShown = false;
};

}  // namespace

GameObject& AddHintFinger(GameObject& parent) {
    Sprite& finger = AddSprite(parent, "FingerPoint", "Hint_Finger", {}, look::kFingerDepth);
    finger.pivot = Pivot::Top;
    finger.SetAlpha(0);
    finger.gameObject().SetActive(false);
    return finger.gameObject();
}

Routine LoopFinger(Ref<GameObject> finger, Ref<GameObject> goParent, FingerPose pose, FingerWaits waits) {
    const HeldUnderOverlays held(finger, co_await ThisRoutine());
    co_await Wait(waits.first);
    for (;;) {
        co_await PointFinger(finger, goParent, pose);
        if (!finger) co_return;
        goParent = nullptr;
        co_await Wait(waits.repeat);
    }
}

bool Untried(bool tapped, const GameObject* button) {
    return !tapped && !(button && button->GetComponent<GrownUpHold>());
}

}  // namespace meadow
