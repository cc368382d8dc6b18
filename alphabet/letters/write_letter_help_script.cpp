/*
 * Runs the demonstration as two routines that start each other: PlayRowAnimation clears the dots
 * and waits, then ShowObjectsRow brings them up and starts PlayRowAnimation again. Enabling the
 * object starts the chain and disabling it breaks it.
 */
#include "alphabet/letters/write_letter_help_script.h"

#include "alphabet/common/demonstration_rows.h"
#include "frame/settings.h"
#include "platform/core/game_object.h"

namespace meadow {

void WriteLetterHelpScript::OnEnable() {
    // The scale is 1 when both flags agree, for instance both false for lower case; at 0 the loop
    // still runs, unseen.
    const float scale = IsForCapLetter == Settings::get().isCapLockOn ? 1.0f : 0.0f;
    transform().SetLocalScale({scale, scale, scale});
    HideAllObjects();
    StartRoutine(PlayRowAnimation(0, kFirstStartDelay));
}

// Hidden, the animation stops; shown again, it starts from the beginning.
void WriteLetterHelpScript::OnDisable() { StopAllRoutines(); }

void WriteLetterHelpScript::HideAllObjects() { HideRowDots(ArrOfhelpRow); }

Routine WriteLetterHelpScript::PlayRowAnimation(float Hidedelay, float startDelay) {
    co_await Wait(Hidedelay);
    HideAllObjects();
    co_await Wait(startDelay);
    StartRoutine(ShowObjectsRow());
}

Routine WriteLetterHelpScript::ShowObjectsRow() {
    co_await ShowRowDots(ArrOfhelpRow, kMiddleDotScale);
    StartRoutine(PlayRowAnimation(kHoldSeconds, kPauseSeconds));
}

}  // namespace meadow
