#pragma once
// One word of the spell report: the word and the box that shows (and changes) whether the spell
// screen offers it.

#include <memory>

#include "data/content/spell_alphabet.h"
#include "platform/core/component.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace meadow {

class SpellRowScript : public Component {
public:
    Sprite* m_Bg = nullptr;
    BoxCollider* BoxColl = nullptr;
    Label* m_lbl_Letter = nullptr;
    GameObject* m_RowBoxButton = nullptr;
    GameObject* m_RowTickmark = nullptr;
    std::shared_ptr<SpellAlphabet> _spell;

    void Awake() override;
    void SetValues(int iColorBgIndex, std::shared_ptr<SpellAlphabet> spell, int cellWidth, int cellHeight);
    // Shows or hides the word on the spell screen; at least five spell words stay.
    void RowBoxButtonOnTap();

private:
    RoutineHandle m_shaking;
};

}  // namespace meadow
