#pragma once
// The enabled toggles of a world, so one turned on can turn off the others of its group.

#include <vector>

#include "platform/core/world.h"

namespace meadow {

class Toggle;

class ToggleGroups : public WorldSystem {
public:
    static ToggleGroups& Of(World& world) { return world.System<ToggleGroups>(); }

    void Add(Toggle& toggle) { m_toggles.push_back(&toggle); }
    void Remove(Toggle& toggle);
    // Turns off every other toggle of `group`.
    void TurnOffOthers(const Toggle& on, int group);

private:
    std::vector<Toggle*> m_toggles;
};

}  // namespace meadow
