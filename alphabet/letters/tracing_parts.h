#pragma once
// Scene pieces of the tracing engine, shared by the write scene and the tests that play it:
// checkpoint groups, the rows of stars and the crayons, each wired as the components expect.

#include <array>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace meadow {

class DrawLine;
class PlayHandler;
class Sprite;

struct CheckpointSpot {
    std::string name;  // the checkpoint's key: unique among the checkpoints shown together
    Vec2 at;           // in the group's units
};

// A hidden group of dots, each with a square collider of side `colliderSide`, a MyTriggerScript
// and its subscription to RESET_ALPHABET. The group itself has no sprite, so it is no checkpoint.
GameObject& AddCheckpointGroup(GameObject& parent, const std::string& name, const std::vector<CheckpointSpot>& spots,
                               float colliderSide, int depth);

struct StarRow {
    GameObject* row = nullptr;
    std::array<Sprite*, 3> on{};  // the lit stars, hidden; dark ones lie under them
};

// Three stars, `step` apart, the middle one on `at`. Each star sits in a holder of its own
// ("Star_1".."Star_3"), which its burst of particles is placed in.
StarRow AddStarRow(GameObject& parent, const std::string& name, Vec3 at, Vec2 step, float scale, int depth);

struct Crayons {
    GameObject* widget = nullptr;
    GameObject* red = nullptr;
    GameObject* yellow = nullptr;
    GameObject* blue = nullptr;
};

// Red, yellow and blue crayons standing side by side, `spacing` apart, centred on `at`.
Crayons AddCrayons(GameObject& parent, const std::string& name, Vec3 at, float spacing, float scale, int depth);

// The scorer with its subscriptions to PLAY and RESET_ALPHABET; both star rows light together.
PlayHandler& AddPlayHandler(GameObject& parent, std::vector<GameObject*> upperGroups,
                            std::vector<GameObject*> lowerGroups, const StarRow& first, const StarRow& second);

}  // namespace meadow
