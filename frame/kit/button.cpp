/*
 * Builds a button around one sprite: the sprite's object is the button, and the label, icon or lit
 * look hang under it as children one depth higher. With the default depth of 2 they sit at 3.
 */
#include "frame/kit/button.h"

#include "frame/kit/scene_parts.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/widget_collider.h"

namespace meadow {

GameObject& AddButton(GameObject& parent, const std::string& name, const ButtonLook& look, Vec3 at) {
    Sprite& sprite = AddSprite(parent, name, look.sprite, at, look.depth, look.size);
    GameObject& button = sprite.gameObject();
    if (!look.text.empty()) AddLabel(button, "Label", look.text, look.textSize, look.textColor, {}, look.depth + 1);
    if (!look.icon.empty()) AddSprite(button, "Icon", look.icon, look.iconAt, look.depth + 1);
    ResizeCollider(sprite);
    sprite.autoResizeCollider = true;
    button.AddComponent<UIButton>();
    return button;
}

GameObject& AddToggleButton(GameObject& parent, const std::string& name, const std::string& offSprite,
                            const std::string& onSprite, Vec3 at, int depth) {
    GameObject& button = AddButton(parent, name, {.sprite = offSprite, .depth = depth}, at);
    // Centred on the button and one depth up, so the off sprite shows again whenever the toggle
    // hides this one.
    Sprite& on = AddSprite(button, "On", onSprite, {}, depth + 1);
    button.AddComponent<Toggle>()->checkmark = &on;
    return button;
}

}  // namespace meadow
