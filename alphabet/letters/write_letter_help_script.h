#pragma once
// A demonstration of how one letter case is written, in a loop, while its object is shown: the
// dots of each stroke pop up one by one, the finished letter stays 2 s, then it is hidden and
// starts again 2 s later. Shown only when its case is the write screen's (at scale zero otherwise).

#include <vector>

#include "alphabet/common/demonstration_rows.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

class WriteLetterHelpScript : public Component {
public:
    static constexpr float kFirstStartDelay = 2;
    static constexpr DemonstrationLoop kLoop{.middleScale = 0.6f, .holdSeconds = 2, .pauseSeconds = 2};

    // One row per stroke, in drawing order.
    std::vector<Ref<GameObject>> ArrOfhelpRow;
    bool IsForCapLetter = false;

    void OnEnable() override;
    void OnDisable() override;

    void HideAllObjects();
    Routine PlayRowAnimation(float Hidedelay, float startDelay);
};

}  // namespace meadow
