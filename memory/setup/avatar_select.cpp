/*
 * Turns a tap on a picture or on the close button into one number for the callback, with both ways
 * ending in Report.
 */
#include "memory/setup/avatar_select.h"

#include "frame/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/tap_handler.h"

namespace meadow {

void AvatarSelectScript::Start() {
    GameObject* avatars[] = {m_Avatar1Button, m_Avatar2Button, m_Avatar3Button, m_Avatar4Button};
    for (int index = 0; index < 4; ++index)
        if (avatars[index]) Bind(*avatars[index], [this, index](GameObject&) { AvatarButtonOnTap(index); });
    if (m_ClosdeButton) Bind(*m_ClosdeButton, [this](GameObject&) { ClosdeButtonOnTap(); });
}

void AvatarSelectScript::AvatarButtonOnTap(int avatarIndex) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    Report(avatarIndex);
}

void AvatarSelectScript::ClosdeButtonOnTap() { Report(-1); }

void AvatarSelectScript::Report(int avatarIndex) {
    // The callback runs first, so the picker is still active while its owner handles the choice.
    if (_CallBack) _CallBack(avatarIndex);
    gameObject().SetActive(false);
}

}  // namespace meadow
