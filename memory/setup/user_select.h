#pragma once
// One row of the match set-up, "PLAYER1" to "PLAYER4": whether the player takes part (the check
// box), the player's name (a tap lets the child type a new one) and avatar picture.

#include <string>

#include "platform/core/component.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_input.h"

namespace meadow {

class UserSelectScript : public Component {
public:
    Sprite* CheckBox = nullptr;
    Label* lbl_Name = nullptr;
    Sprite* avatar = nullptr;
    TextInput* EditNameInput = nullptr;
    std::string selecteBoxName = "checked_checkbox";
    std::string unSelecteBoxName = "unchecked_checkbox";

    bool bStats = false;  // takes part
    int avatarIndex = 0;
    int iDefaultDepth = 0;

    void Awake() override;

    void SetCheckBox(bool ticked);
    // -1 puts the avatar back at its own depth.
    void SetAvatarDepth(int depth);
    // Shows one of the four avatar pictures and keeps its index.
    void ShowAvatar(int index, const std::string& picture);

    const std::string& Name() const { return lbl_Name->text(); }
    void SetName(std::string name) { lbl_Name->SetText(std::move(name)); }
};

}  // namespace meadow
