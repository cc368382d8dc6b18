#pragma once
// A player's panel on the colour board: avatar, name, token count, a turn highlight, the colour
// die the player rolls by tapping the panel (the computer's panel rolls by itself), the arrival of
// won tokens, and a crown with a rank at the end.

#include <array>
#include <functional>
#include <string>

#include "memory/board/rank_medals.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_animation.h"

namespace meadow {

class SoundManager;

class PlayerScript : public Component {
public:
    // Found by name when the panel starts.
    SoundManager* soundManager = nullptr;
    Sprite* spr_Avatar = nullptr;
    Label* lbl_Name = nullptr;
    Label* lbl_Count = nullptr;
    // Shown only on the computer's panel.
    GameObject* m_ComputerBg = nullptr;
    // The panel's tap target; its collider is on only while a child may roll.
    GameObject* m_Button = nullptr;
    BoxCollider* boxCollider = nullptr;
    // The pointer at a child's turn, and where it rests.
    GameObject* m_Arrow = nullptr;
    Vec3 pos{};
    // The die waiting for a roll; the rolling die; the face with the rolled colour.
    GameObject* m_Dice = nullptr;
    GameObject* DiceAnimationParent = nullptr;
    SpriteAnimation* DiceAnimation = nullptr;
    Sprite* ColorBg = nullptr;
    GameObject* m_HighLighter = nullptr;
    Sprite* m_Crown = nullptr;
    Label* lbl_Rank = nullptr;

    int iChessCount = 0;
    std::function<void(Color)> _CallBack;
    // The crown of each finishing position 0 to 3.
    std::array<std::string, 4> arrCrown{kRankMedals[0], kRankMedals[1], kRankMedals[2], kRankMedals[3]};
    bool isAI = false;

    void OnEnable() override;
    void Start() override;

    // Begins this player's turn; `callBack` gets the rolled colour once.
    void PlayArrowAnim(std::function<void(Color)> callBack);
    void StopArrowAnim();
    // Ends the turn's display: the rolled colour and the highlight.
    void HideColor();
    // The roll, while colours are left to find.
    void RollDaiOnTap();
    // The computer's roll, some time into its turn.
    void CallRollDaiOnTap();
    void UpdateChessCount(int iByInc);
    // A won token flies into the count, which goes up by one.
    void TokenCollet(GameObject& token);
    // A token flies back onto the board piece it came from.
    void TokenMoveBack(GameObject& token, GameObject& cover);
    // The crown of finishing position 0 to 3, with its rank number.
    void ShowCrown(int iWinnerPos);

private:
    Routine RollDaiOnAction();
    Routine FlyToken(Ref<GameObject> token, Ref<GameObject> into, bool counts);
    void ParticalEffect(GameObject& target);
    void ShowComputerBackdrop();
};

}  // namespace meadow
