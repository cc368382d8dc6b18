#pragma once
// Buttons of the screens of both suites: a sprite with an optional label or icon on it, a collider the
// size of the sprite, and a tint while pressed. The screen's controller binds what a tap does.
//
//   GameObject& play = AddButton(ui, "PlayButton", {.sprite = "Button_Play_Big"}, {0, -160, 0});

#include <string>

#include "frame/kit/look.h"
#include "platform/core/game_object.h"

namespace meadow {

struct ButtonLook {
    std::string sprite;
    Vec2 size{};  // 0 by 0: the sprite's own size
    std::string text;
    float textSize = look::kButtonTextSize;
    Color textColor = look::kOnColour;
    std::string icon;  // a sprite drawn on the button, at its own size
    Vec3 iconAt{};
    int depth = look::kContentDepth;
};

GameObject& AddButton(GameObject& parent, const std::string& name, const ButtonLook& look, Vec3 at);

// An on/off button that flips its own look when tapped: `offSprite` underneath, `onSprite` shown
// over it while on. The object carries the Toggle.
GameObject& AddToggleButton(GameObject& parent, const std::string& name, const std::string& offSprite,
                            const std::string& onSprite, Vec3 at, int depth = look::kContentDepth);

}  // namespace meadow
