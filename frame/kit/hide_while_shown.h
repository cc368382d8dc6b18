#pragma once
// On an overlay: while the overlay shows, `target` is hidden, and it shows again when the overlay
// closes. For what is drawn above all the UI (a child's crayon strokes), which no panel covers.
//
//   pause.panel->AddComponent<HideWhileShown>()->target = &strokes;

#include "platform/core/component.h"

namespace meadow {

class HideWhileShown : public Component {
public:
    GameObject* target = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace meadow
