#include "alphabet/letters/game_mode_write_letter_help_script.h"

#include "platform/core/random.h"

namespace meadow {

void GameModeWriteLetterHelpScript::OnEnable() {
    HideAllObjects();
    fStartDelay = static_cast<float>(Random::Shared().Range(1, 3));
    StartRoutine(PlayRowAnimation(0, fStartDelay));
}

void GameModeWriteLetterHelpScript::OnDisable() { StopAllRoutines(); }

void GameModeWriteLetterHelpScript::HideAllObjects() { HideRowDots(ArrOfhelpRow); }

Routine GameModeWriteLetterHelpScript::PlayRowAnimation(float Hidedelay, float startDelay) {
    return PlayDemonstration(ArrOfhelpRow, kLoop, Hidedelay, startDelay);
}

}  // namespace meadow
