#pragma once
// The pointing finger that invites a child to a button, shared by the home screen and the menu.
// A screen's PlayFingerAnim hands its finger, button, pose and waits to LoopFinger:
//
//   Routine ModeSceenScript::PlayFingerAnim(float delay, Ref<GameObject> GoParent) {
//       return LoopFinger(m_FingerPoint, GoParent, kFingerPose, {.first = delay, .repeat = 8});
//   }
//
// Hints are for the child: a screen choosing its hint asks Untried, for which a grown-up button
// (one behind the grown-up hold) counts as tried already.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

// The finger sprite ("FingerPoint"), hidden and transparent until a hint shows it; its fingertip
// is the point it is placed at.
GameObject& AddHintFinger(GameObject& parent);

struct FingerPose {
    Vec3 offset;                    // on the button, in its local units
    bool depthAboveButton = false;  // draw at the button sprite's depth + 2
};

// One round of the hint takes 7 s: show the finger and wait 2 s; fade it in over 1 s; pulse it to
// 1.2 times, back and forth, for 3 s; fade it out over 1 s; stop pulsing.
inline constexpr float kFingerRoundSeconds = 7;

struct FingerWaits {
    float first = 0;   // before the first round
    float repeat = 0;  // before each later round
};

// The hint, round after round until the screen is left: the first round moves the finger onto
// `goParent`, later rounds leave it where it is. Tapping the button does not stop it. While an
// overlay shows over the finger (the parent section on the home), the finger is hidden and the
// hint stands still; it goes on where it was when the overlay closes.
Routine LoopFinger(Ref<GameObject> finger, Ref<GameObject> goParent, FingerPose pose, FingerWaits waits);

// Whether a hint may still invite the child to `button`: it was not tapped in this run, and it is
// not a grown-up button, which a child's tap cannot open.
bool Untried(bool tapped, const GameObject* button);

}  // namespace meadow
