#pragma once
// The one rule for a scene object a controller needs: its scene builder sets the reference, and the
// controller checks all of them once, when its scene starts. When one is missing it logs which
// and does nothing more (a screen half wired would leave a child stuck halfway through it, or
// crash); past that check the controller uses its references without testing each again.
//
//   void ReadScreenScript::Start() {
//       if (!SceneReferencesSet(*this, "ReadScreenScript", {{"m_BackButton", m_BackButton}, ...})) return;
//       ...

#include <initializer_list>
#include <string_view>

namespace meadow {

class Component;

struct SceneReference {
    std::string_view field;
    const void* object;
};

// True when every reference is set. Otherwise each missing one is logged as an error of
// `controllerName`, `controller` is disabled, and the answer is false.
bool SceneReferencesSet(Component& controller, std::string_view controllerName,
                        std::initializer_list<SceneReference> references);

}  // namespace meadow
