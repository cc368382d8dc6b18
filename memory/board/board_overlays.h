#pragma once
// The board's panels over the game: the player-count choice, how to play, and the podium.

#include "platform/core/game_object.h"

namespace meadow {

class ChoosePlayerScript;
class PodiumScreen;

struct HowToPlayPanel {
    GameObject* panel = nullptr;
    GameObject* closeButton = nullptr;
};

// Each is hidden until the board shows it.
ChoosePlayerScript& AddChoosePlayerPanel(GameObject& ui, int depth);
HowToPlayPanel AddHowToPlayPanel(GameObject& ui, int depth);
PodiumScreen& AddPodiumPanel(GameObject& ui, int depth);

}  // namespace meadow
