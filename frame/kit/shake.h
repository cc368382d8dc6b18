#pragma once
// A short side-to-side shake: "no, that cannot be done". Start it on the component that refuses.
//
//   StartRoutine(Shake(m_RowBoxButton));

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

// Shakes the object about its place for 0.4 s and puts it back exactly where it was.
Routine Shake(Ref<GameObject> what);

}  // namespace meadow
