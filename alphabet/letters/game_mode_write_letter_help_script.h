#pragma once
// The demonstration of the games, for either letter case: it starts after 1 or 2 s (drawn each
// time it is shown), draws its middle dots larger and holds the finished letter 4 s.

#include <vector>

#include "alphabet/common/demonstration_rows.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

class GameModeWriteLetterHelpScript : public Component {
public:
    static constexpr DemonstrationLoop kLoop{.middleScale = 1.2f, .holdSeconds = 4, .pauseSeconds = 2};

    std::vector<Ref<GameObject>> ArrOfhelpRow;
    float fStartDelay = 2;

    void OnEnable() override;
    void OnDisable() override;

    void HideAllObjects();
    Routine PlayRowAnimation(float Hidedelay, float startDelay);
};

}  // namespace meadow
