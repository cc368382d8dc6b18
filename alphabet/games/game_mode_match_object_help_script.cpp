/*
 * Ties the demonstration to the object being enabled: each enabling hides the dots and starts the
 * loop from its beginning, and disabling stops it part-way.
 */
#include "alphabet/games/game_mode_match_object_help_script.h"

#include "alphabet/common/demonstration_rows.h"

namespace meadow {

void GameModeMatchObjectHelpScript::OnEnable() {
    HideAllObjects();
    StartRoutine(PlayRowAnimation(0, fStartDelay));
}

void GameModeMatchObjectHelpScript::OnDisable() { StopAllRoutines(); }

void GameModeMatchObjectHelpScript::HideAllObjects() { HideRowDots(ArrOfhelpRow); }

Routine GameModeMatchObjectHelpScript::PlayRowAnimation(float Hidedelay, float startDelay) {
    return PlayDemonstration(ArrOfhelpRow, kLoop, Hidedelay, startDelay);
}

}  // namespace meadow
