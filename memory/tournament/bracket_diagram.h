#pragma once
// The bracket diagram of a tournament form, drawn left to right: the three level-0 matches, the
// standings node, the level-1 matches (and their result node with four players) and the final,
// joined by connectors in two groups, with a caption over each column. Each node is a sprite
// "L<level>M<match>" with its label "lbl_Rank". The progress panel fills the nodes with results;
// the help panel with what each match is.

#include <map>
#include <string>
#include <utility>

#include "platform/core/game_object.h"

namespace meadow {

class Label;
class Sprite;

struct BracketDiagram {
    GameObject* root = nullptr;
    std::map<std::pair<int, int>, Sprite*> nodes;
    GameObject* levelZeroLines = nullptr;  // level 0 into the standings and on to level 1
    GameObject* levelOneLines = nullptr;   // level 1 on to the final
    // Three players: the leader waiting in the final.
    Label* firstFinalist = nullptr;

    Sprite* Node(int level, int match) const;
};

// Under `parent`, centred at `at`; `players` is 3 or 4.
BracketDiagram AddBracketDiagram(GameObject& parent, const std::string& name, int players, Vec3 at, int depth);

}  // namespace meadow
