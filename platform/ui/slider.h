#pragma once
// A value from 0 to 1 set by pressing or dragging along the slider. With numberOfSteps of 2 or
// more the value snaps to steps (0, 1/(n-1), ... 1). The foreground shows the value (a filled
// sprite's fill amount), the thumb sits at the value's point. The slider's own object needs
// the collider; pointer positions map across the background (else the foreground) rectangle.

#include "platform/core/component.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/widget.h"

namespace meadow {

class Slider : public Component, public PointerTarget {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<Widget> background;  // the widget on this object when empty
    Ref<Widget> foreground;
    Ref<GameObject> thumb;
    Direction direction = Direction::LeftToRight;
    CallbackList<float> onChange;

    int numberOfSteps() const { return m_steps; }
    void SetNumberOfSteps(int steps);

    float value() const { return m_value; }
    // Clamps, snaps to the steps, shows it and reports a change.
    void SetValue(float value);

    void OnPointerPress(bool down) override;
    void OnPointerDrag(Vec2 delta) override;

protected:
    void Awake() override;

private:
    float Snap(float value) const;
    void SetValueFromPointer();
    Widget* Track() const;
    void Show();

    float m_value = 1;
    int m_steps = 0;
};

}  // namespace meadow
