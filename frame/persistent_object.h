#pragma once
// The frame's persistent objects are made at most once per run: from a template, at the origin,
// under a fixed name, only when no object of that name exists (active or not). The object's own
// components mark it persistent when they are created.

#include <string_view>

#include "platform/core/template.h"

namespace meadow {

class GameObject;
class World;

// The object made, or nullptr when one existed or the template is empty.
GameObject* CreatePersistentObjectOnce(World& world, const Template& from, std::string_view name);

}  // namespace meadow
