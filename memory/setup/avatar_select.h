#pragma once
// The avatar picker of the match set-up: the four avatar pictures and a close button. Choosing
// one reports its index (0 to 3) to the callback and hides the picker; the close button reports
// -1 without a sound.

#include <functional>

#include "platform/core/component.h"

namespace meadow {

class SoundManager;

class AvatarSelectScript : public Component {
public:
    GameObject* m_Avatar1Button = nullptr;
    GameObject* m_Avatar2Button = nullptr;
    GameObject* m_Avatar3Button = nullptr;
    GameObject* m_Avatar4Button = nullptr;
    GameObject* m_ClosdeButton = nullptr;
    SoundManager* soundManager = nullptr;

    void SetCallBack(std::function<void(int)> callBack) { _CallBack = std::move(callBack); }

    void Start() override;

    void AvatarButtonOnTap(int avatarIndex);
    void ClosdeButtonOnTap();

private:
    void Report(int avatarIndex);

    std::function<void(int)> _CallBack;
};

}  // namespace meadow
