#include "app/placeholder_screen.h"

// What the child sees and hears on a screen that is not built yet:
//  1. 0 s   The scene's name, and (but on a suite's home) the back button.
// Taps: back: the tap sound, and the suite's menu or home `leaveDelay` later.
// Back key: the same, without the sound; on a suite's home, the quit question.

#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/quit_question.h"
#include "frame/play_sound_clip.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"

namespace meadow {

void PlaceholderScreenScript::Start() {
    if (m_BackButton) Bind(*m_BackButton, [this](GameObject&) { BackButtonOnTap(); });
}

void PlaceholderScreenScript::BackButtonOnTap() {
    if (!tapSound.empty()) PlaySoundClipFromResource(tapSound);
    GoBack();
}

void PlaceholderScreenScript::GoBack() {
    if (!backTo.empty()) StartRoutine(Constants::LoadScene(leaveDelay, backTo));
}

void PlaceholderScreenScript::Update() {
    if (!BackKeyDown(gameObject().world())) return;
    if (backTo.empty())
        AskToQuitTheGame();
    else
        GoBack();
}

}  // namespace meadow
