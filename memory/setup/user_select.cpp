/*
 * Keeps a row's tick and avatar index together with the sprites that show them; both values are
 * stored even without a sprite.
 */
#include "memory/setup/user_select.h"

namespace meadow {

void UserSelectScript::Awake() {
    // SetAvatarDepth(-1) returns to this depth, so it must be read before the avatar is raised.
    if (avatar) iDefaultDepth = avatar->depth;
}

void UserSelectScript::SetCheckBox(bool ticked) {
    bStats = ticked;
    if (CheckBox) CheckBox->SetSpriteName(ticked ? selecteBoxName : unSelecteBoxName);
}

void UserSelectScript::SetAvatarDepth(int depth) {
    if (avatar) avatar->depth = depth == -1 ? iDefaultDepth : depth;
}

void UserSelectScript::ShowAvatar(int index, const std::string& picture) {
    avatarIndex = index;
    if (avatar) avatar->SetSpriteName(picture);
}

}  // namespace meadow
