#pragma once
// Handlers bound to an object's taps, presses and drags. The object needs a collider (see
// ResizeCollider) on the UI layer.
//
//   Bind(*m_PlayButton, [this](GameObject& button) { PlayButtonOnTap(button); });

#include <functional>

#include "platform/core/component.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/pointer_target.h"

namespace meadow {

class TapHandler : public Component, public PointerTarget {
public:
    CallbackList<GameObject&> onTap;
    CallbackList<GameObject&, bool> onPress;  // true when it goes down, false when released
    CallbackList<GameObject&, Vec2> onDrag;   // screen pixels moved this frame

    // The object's handler, added when it has none.
    static TapHandler& Of(GameObject& object);

    void OnPointerPress(bool down) override { onPress.Invoke(gameObject(), down); }
    void OnPointerTap() override { onTap.Invoke(gameObject()); }
    void OnPointerDrag(Vec2 delta) override { onDrag.Invoke(gameObject(), delta); }
};

// Adds a tap handler to the object; returns its id in TapHandler::Of(object).onTap.
int Bind(GameObject& object, std::function<void(GameObject&)> onTap);

}  // namespace meadow
