#pragma once
// The hero's thought bubble: while it shows, its icon turns to the next of the five shapes every
// 2 s; or it holds a message ("Well Done", "Try Again") instead of the icon.

#include "alphabet/games/shape_names.h"
#include "platform/core/component.h"

namespace meadow {

class Sprite;

class ThoughtPopUpScript : public Component {
public:
    static constexpr float kIconSeconds = 2;
    static constexpr float kIconScale = 0.5f;

    Sprite* m_UISprite = nullptr;
    GameObject* m_lbl_Msg = nullptr;
    ShapeNames arrQus = AllShapeNames();
    // The icon shown: the scene starts the bubble on the first shape, so the first change is "Circle".
    int index = 0;
    float fDelay = kIconSeconds;

    void Update() override;
    void ChangeIcon();
};

}  // namespace meadow
