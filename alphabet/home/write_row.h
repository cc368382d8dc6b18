#pragma once
// One letter of the write report: the letter and the box that shows (and changes) whether the
// write screen offers it.

#include <memory>

#include "data/content/write_alphabet.h"
#include "platform/core/component.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace meadow {

class WriteRowScript : public Component {
public:
    Sprite* m_Bg = nullptr;
    BoxCollider* BoxColl = nullptr;
    Label* m_lbl_Readletter = nullptr;
    GameObject* m_RowBoxButton = nullptr;
    GameObject* m_RowTickmark = nullptr;
    std::shared_ptr<WriteAlphabet> _write;

    void Awake() override;
    void SetValues(int iColorBgIndex, std::shared_ptr<WriteAlphabet> write, int cellWidth, int cellHeight);
    // Shows or hides the letter on the write screen; at least one write letter stays.
    void RowBoxButtonOnTap();

private:
    RoutineHandle m_shaking;
};

}  // namespace meadow
