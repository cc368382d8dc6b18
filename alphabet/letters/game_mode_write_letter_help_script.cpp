/*
 * Plays the letter demonstration in an endless loop while the object is enabled. PlayRowAnimation
 * waits, hides the dots, waits again and starts ShowObjectsRow, which draws the rows and starts
 * PlayRowAnimation anew; OnDisable breaks the cycle by stopping all routines.
 */
#include "alphabet/letters/game_mode_write_letter_help_script.h"

#include "alphabet/common/demonstration_rows.h"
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
    co_await Wait(Hidedelay);
    HideAllObjects();
    co_await Wait(startDelay);
    StartRoutine(ShowObjectsRow());
}

Routine GameModeWriteLetterHelpScript::ShowObjectsRow() {
    co_await ShowRowDots(ArrOfhelpRow, kMiddleDotScale);
    // Starting a fresh routine lets this one finish, so the loop doesn't nest deeper with every
    // round.
    StartRoutine(PlayRowAnimation(kHoldSeconds, kPauseSeconds));
}

}  // namespace meadow
