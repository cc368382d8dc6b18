#pragma once
// The grown-up check in front of the parent section and the store page: the button opens only
// after it has been pressed and held for two seconds, while a ring around it fills. A child's plain
// tap (or a press let go early) only runs onPlainTap, which plays the tap sound.
//
//   auto* hold = AddGrownUpHold(parentButton, look::kAboveContentDepth, {-60, 0, 0}, Pivot::Right);
//   hold->onPlainTap = [] { PlaySoundClipFromResource("Sounds/onec/ButtonTap"); };
//   hold->onHeld = [this] { OpenParentSection(); };

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/sprite.h"

namespace meadow {

class GrownUpHold : public Component {
public:
    static constexpr float kHoldSeconds = 2;

    Ref<Sprite> ring;      // fills clockwise while held; hidden otherwise
    Ref<GameObject> hint;  // shown for a moment after a plain tap ("Grown-ups: press and hold")
    std::function<void()> onPlainTap;
    std::function<void()> onHeld;

    bool holding() const { return m_holding; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Press(bool down);
    void Tap();
    void ShowRing(float fill);

    bool m_holding = false;
    bool m_heldThisPress = false;
    float m_heldFor = 0;
};

// Puts the check on a button: a ring sprite over it, a hint label at `hintAt` (in the button's
// units, placed by `hintPivot` so it stays on the screen) and the component.
GrownUpHold* AddGrownUpHold(GameObject& button, int depth, Vec3 hintAt, Pivot hintPivot);

}  // namespace meadow
