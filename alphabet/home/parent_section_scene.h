#pragma once
// Builds the parent section inside the home scene: the main panel, the report panel with its three
// scrolling lists, and the row and word templates.

#include "platform/core/game_object.h"

namespace meadow {

class ParentSectionManagerScript;

// Both panels start hidden; the manager's object stays active.
ParentSectionManagerScript& AddParentSection(GameObject& ui);

}  // namespace meadow
