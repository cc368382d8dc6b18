#pragma once
// Lines and effects on the "foreground" layer draw above every panel. Put this on an overlay (a
// pause or exit panel) to hide such an object while the overlay shows, and show it again after.
//
//   pause.panel->AddComponent<HideWhileShown>()->target = &strokes;

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace meadow {

class HideWhileShown : public Component {
public:
    Ref<GameObject> target;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace meadow
