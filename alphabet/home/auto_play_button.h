#pragma once
// The menu's auto-play switch: shows and flips the stored auto-play preference, which makes the
// read and write screens step on to the next letter by themselves.

#include "platform/core/component.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace meadow {

class AutoPlayButtonScript : public Component {
public:
    // Its object is the tappable button.
    Sprite* spr_Button = nullptr;
    Label* lbl_Header = nullptr;

    void Start() override;
    void ButtonOnTap();

private:
    void ShowState();
};

}  // namespace meadow
