/*
 * Checks the template and the name before instantiating, and names the copy afterwards, so a
 * second call finds it.
 */
#include "frame/persistent_object.h"

#include "platform/core/world.h"

namespace meadow {

GameObject* CreatePersistentObjectOnce(World& world, const Template& from, std::string_view name) {
    if (!from || world.Find(name, /*includeInactive=*/true)) return nullptr;
    GameObject* made = world.Instantiate(from);
    made->SetName(std::string(name));
    return made;
}

}  // namespace meadow
