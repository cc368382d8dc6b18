#pragma once
// One shape card of the shapes game: its sprite and shape, and where in the card row it lives, so
// a card dropped anywhere but in its outline goes back to its place.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace meadow {

class Sprite;

class ShapePrefabScript : public Component {
public:
    Sprite* m_Object = nullptr;
    std::string strName;
    // Home: the local position in the row and the row, taken when the card starts (the row has
    // laid it out by then).
    Vec3 pos{};
    Ref<GameObject> parent;

    void Start() override;

    // The card shows the shape at its own size, its height following its width.
    void InitShape(const std::string& name);
    void ResetPosition();
};

}  // namespace meadow
