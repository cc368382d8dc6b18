#pragma once
// The matching game's demonstration: a row of dots from a tile to its partner pops up dot by dot,
// in a loop, while its object is shown. Each time it is shown: all dots hidden, 2 s, a dot every
// 0.2 s (the middle ones larger), 0.8 s after the row, the path held 2 s, hidden 2 s, again.

#include <vector>

#include "alphabet/common/demonstration_rows.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

class GameModeMatchObjectHelpScript : public Component {
public:
    static constexpr DemonstrationLoop kLoop{.middleScale = 1.2f, .holdSeconds = 2, .pauseSeconds = 2};

    std::vector<Ref<GameObject>> ArrOfhelpRow;
    float fStartDelay = 2;

    void OnEnable() override;
    void OnDisable() override;

    void HideAllObjects();
    Routine PlayRowAnimation(float Hidedelay, float startDelay);
};

}  // namespace meadow
