#pragma once
// A screen that is not built yet: it shows its scene's name and always offers a way out, so a
// child who reaches it is never stuck. Its back button and the back key lead to `backTo` after
// `leaveDelay` (the back button with the tap sound); on a suite's home, which has nowhere to go
// back to, the back key asks whether to quit.

#include <string>

#include "platform/core/component.h"

namespace meadow {

class PlaceholderScreenScript : public Component {
public:
    GameObject* m_BackButton = nullptr;
    // Empty on a suite's home.
    std::string backTo;
    float leaveDelay = 0.1f;
    // Played by the back button; empty for none.
    std::string tapSound;

    void Start() override;
    void Update() override;

    void BackButtonOnTap();

private:
    void GoBack();
};

}  // namespace meadow
