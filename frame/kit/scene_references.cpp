/*
 * Checks a controller's scene references in one pass and disables the controller when one is
 * missing.
 */
#include "frame/kit/scene_references.h"

#include <string>

#include "platform/core/component.h"
#include "platform/io/log.h"

namespace meadow {

bool SceneReferencesSet(Component& controller, std::string_view controllerName,
                        std::initializer_list<SceneReference> references) {
    bool all = true;
    // Goes on after a missing reference, so a single run logs them all. An empty list passes.
    for (const SceneReference& reference : references) {
        if (reference.object) continue;
        log::Error(std::string(controllerName) + ": the scene gave no " + std::string(reference.field));
        all = false;
    }
    if (!all) controller.SetEnabled(false);
    return all;
}

}  // namespace meadow
