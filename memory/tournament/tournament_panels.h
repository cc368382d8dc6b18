#pragma once
// The tournament's two panels, for the scenes that show them: the progress panel over the match
// and on the set-up screen, and the help panel on the set-up screen. Each is a hidden overlay of
// `depth` under the UI root; the scene shows it by making it visible.
//
//   TournamentProgressScript& progress = AddTournamentProgressPanel(ui, kPanelDepth);
//   TournamentHelpScript& help = AddTournamentHelpPanel(ui, kPanelDepth, mainPanel);

#include "platform/core/game_object.h"

namespace meadow {

class TournamentHelpScript;
class TournamentProgressScript;

// "TournamentProgress": the title, both bracket forms ("3PlayerTournament", "4PlayerTournament"),
// the winner label, the indicator and the continue, home and OK buttons.
TournamentProgressScript& AddTournamentProgressPanel(GameObject& ui, int depth);

// "TournamentHelp": the tabs "3PlayerTab" and "4PlayerTab", each form's diagram with how it is
// played, and "CloseButton". `mainPanel` (the set-up screen's, may be null) is dimmed under it.
TournamentHelpScript& AddTournamentHelpPanel(GameObject& ui, int depth, GameObject* mainPanel);

}  // namespace meadow
