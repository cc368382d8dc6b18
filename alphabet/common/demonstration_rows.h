#pragma once
// What the demonstrations share: the dots of a row (the sprites on active objects in it, the row's
// own first, then depth first) and the walk that pops them up one after another, stroke after
// stroke.

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

inline constexpr float kDemoDotSeconds = 0.2f;
inline constexpr float kDemoRowPauseSeconds = 0.8f;

class Sprite;

std::vector<Sprite*> RowDots(GameObject& row);

// Every dot of every row at scale zero.
void HideRowDots(const std::vector<Ref<GameObject>>& rows);

// Each row's dots in turn, 0.2 s apart, the first and last of a row at full size and the ones
// between at `middleScale`; 0.8 s after the last dot of each row.
Routine ShowRowDots(std::vector<Ref<GameObject>> rows, float middleScale);

// Lays a row's dots evenly on the straight path between two world points, the first dot on `from`
// and the last on `to`.
void SpreadRowDots(GameObject& row, Vec3 from, Vec3 to);

}  // namespace meadow
