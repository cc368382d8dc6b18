/*
 * Counts frame time down and, at zero, steps the icon to the next shape name.
 */
#include "alphabet/games/thought_pop_up_script.h"

#include "platform/core/world.h"
#include "platform/ui/sprite.h"

namespace meadow {

void ThoughtPopUpScript::Update() {
    World& world = gameObject().world();
    fDelay -= world.time().deltaTime();
    if (fDelay <= 0) {
        ChangeIcon();
        // Set, not added to: after a frame ending at -0.3 the wait is still 2 s.
        fDelay = kIconSeconds;
    }
    // A window that sleeps while nothing moves wakes for the next icon.
    world.RequestWakeAfter(fDelay);
}

void ThoughtPopUpScript::ChangeIcon() {
    // Index 4 wraps to 0; it advances even with no sprite set.
    index = (index + 1) % static_cast<int>(arrQus.size());
    if (!m_UISprite) return;
    m_UISprite->SetSpriteName(arrQus[static_cast<std::size_t>(index)]);
    m_UISprite->keepAspectRatio = Widget::AspectRatio::Free;
    m_UISprite->MakePixelPerfect();
    m_UISprite->transform().SetLocalScale({kIconScale, kIconScale, 1});
}

}  // namespace meadow
