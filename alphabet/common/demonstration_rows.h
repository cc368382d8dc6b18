#pragma once
// What the demonstrations share: the dots of a row (the sprites on active objects in
// it, the row's own first, then depth first) and the one loop that plays them: hide every dot,
// wait, pop the dots up one after another along each stroke, stroke after stroke, hold the
// finished letter, hide it, and again.

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

inline constexpr float kDemoDotSeconds = 0.2f;
inline constexpr float kDemoRowPauseSeconds = 0.8f;

class Sprite;

// How a demonstration plays after its first cycle: the size of the dots between the first and the
// last of a row, how long the finished letter stays, and how long the empty rows stay before the
// next cycle.
struct DemonstrationLoop {
    float middleScale;
    float holdSeconds;
    float pauseSeconds;
};

std::vector<Sprite*> RowDots(GameObject& row);

// Every dot of every row at scale zero.
void HideRowDots(const std::vector<Ref<GameObject>>& rows);

// Waits `hideDelay`, hides every dot, waits `startDelay`, then shows each row's dots in turn, 0.2 s
// apart (the first and last of a row at full size, the ones between at the loop's middle scale)
// with 0.8 s after each row; then the same again after the loop's hold and pause, for as long as
// the component that started it runs it.
Routine PlayDemonstration(std::vector<Ref<GameObject>> rows, DemonstrationLoop loop, float hideDelay, float startDelay);

// Lays a row's dots evenly on the straight path between two world points, the first dot on `from`
// and the last on `to`.
void SpreadRowDots(GameObject& row, Vec3 from, Vec3 to);

}  // namespace meadow
