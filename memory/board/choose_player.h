#pragma once
// The player-count choice shown when the board opens: with the computer, two, three or four
// players. Play stays gray and takes no tap until a choice has been made; close goes home.

#include <array>
#include <functional>

#include "platform/core/component.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite.h"

namespace meadow {

class SoundManager;

class ChoosePlayerScript : public Component {
public:
    // The four choices' check boxes, in the order of the buttons below.
    std::array<Sprite*, 4> arrCheckBox{};
    GameObject* m_WithComputerButton = nullptr;
    GameObject* m_With2PlayerButton = nullptr;
    GameObject* m_With3PlayerButton = nullptr;
    GameObject* m_With4PlayerButton = nullptr;
    GameObject* m_CloseButton = nullptr;
    GameObject* m_PlayButton = nullptr;
    BoxCollider* m_BoxColliderPlayButton = nullptr;
    GameObject* m_lbl_Play = nullptr;
    SoundManager* soundManager = nullptr;
    std::function<void(bool)> _CallBack;

    // Each showing starts without a choice: every box unticked, the stored choice 0, play gray.
    void OnEnable() override;
    void Start() override;

    void SetCallBack(std::function<void(bool)> callBack) { _CallBack = std::move(callBack); }

    void WithComputerButtonOnTap(GameObject& tapped);
    void With2PlayerButtonOnTap(GameObject& tapped);
    void With3PlayerButtonOnTap(GameObject& tapped);
    void With4PlayerButtonOnTap(GameObject& tapped);
    // Play lights up and only the tapped choice is ticked.
    void UpdateTickMark(GameObject& tapped);
    void PlayButtonOnTap(GameObject& tapped);
    void CloseButtonOnTap(GameObject& tapped);

private:
    void Choose(int players, GameObject& tapped);
    void TintPlay(Color color);
    void UntickAll();
};

}  // namespace meadow
