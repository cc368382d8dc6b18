#pragma once
// An on/off switch that flips when tapped and shows its state with a checkmark widget (shown
// when on). Toggles sharing a group number other than 0 are exclusive: turning one on turns
// the others off, and the one that is on stays on when tapped unless optionCanBeNone.

#include "platform/core/component.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/widget.h"

namespace meadow {

class Toggle : public Component, public PointerTarget {
public:
    Ref<Widget> checkmark;
    int group = 0;
    bool optionCanBeNone = false;
    // Called with the new value whenever it changes, by a tap or by SetValue.
    CallbackList<bool> onChange;

    bool value() const { return m_value; }
    void SetValue(bool value);

    void OnPointerTap() override;

protected:
    void Awake() override { ShowState(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    bool m_value = false;
};

}  // namespace meadow
