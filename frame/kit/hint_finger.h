#pragma once
// The pointing finger that invites a child to a button, shared by the home screen and the menu.
// Each screen's PlayFingerAnim waits, runs one PointFinger, and goes round again with a longer wait.
//
//   Routine ModeSceenScript::PlayFingerAnim(float delay, Ref<GameObject> GoParent) {
//       for (;;) {
//           co_await Wait(delay);
//           co_await PointFinger(m_FingerPoint, GoParent, {.offset = {10, -60, 0}});
//           delay = 8;
//           GoParent = nullptr;
//       }
//   }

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

// One round of the hint: show the finger (moved onto `goParent` when given) and wait 2 s; fade it
// in over 1 s; pulse it to 1.2 times, back and forth, for 3 s; fade it out over 1 s; stop pulsing.
Routine PointFinger(Ref<GameObject> finger, Ref<GameObject> goParent, FingerPose pose);

}  // namespace meadow
