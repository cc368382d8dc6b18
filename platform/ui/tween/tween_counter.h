#pragma once
// Counts a whole number from `from` to `to` into the label on the object (else the first one
// below it). The label's text changes only when the number does.

#include "platform/ui/tween/value_tween.h"

namespace meadow {

class Label;

class TweenCounter : public ValueTween<TweenCounter, int> {
public:
    // The label's text read as a number (0 when it is none).
    int value();
    void SetValue(int number);

private:
    Label* Target();
    Ref<Label> m_target;
    int m_shown = 0;
    bool m_hasShown = false;
};

}  // namespace meadow
