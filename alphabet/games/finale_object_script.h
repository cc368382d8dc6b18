#pragma once
// The target of the shapes game: the outline of the shape asked for, in the gap, with a trigger
// collider that knows which cards lie over it now.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace meadow {

class Collider;
class Sprite;

class FinaleObjectScript : public Component {
public:
    static constexpr float kOutlineAlpha = 0.5f;
    static constexpr float kOutlineFadeSeconds = 1;

    Sprite* m_Object = nullptr;
    std::string strName = "Squre";
    // Some collider overlaps the target now.
    bool isFinaleObject = false;

    // Asks for `name`: its outline at its own size, fading in to half opacity over 1 s.
    void InitShape(const std::string& name);
    // Whether this collider itself overlaps the target now; another one leaving does not change it.
    bool Holds(const Collider& collider) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Remember(Collider& other);

    std::vector<Ref<Collider>> m_inside;
};

}  // namespace meadow
