#pragma once
// One letter of the read report: the letter, the box that shows (and changes) whether the read
// screen offers it, and its picture words with a check box each.

#include <memory>

#include "data/content/read_alphabet.h"
#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/physics/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

namespace meadow {

class WordScript;

class ReadRowScript : public Component {
public:
    Sprite* m_Bg = nullptr;
    BoxCollider* m_BoxCollider = nullptr;
    Label* m_lbl_Readletter = nullptr;
    Template prfb_ReadWord;  // carries a WordScript
    GameObject* m_RowBoxButton = nullptr;
    GameObject* m_RowTickmark = nullptr;
    Table* tbl_WordList = nullptr;
    std::shared_ptr<ReadAlphabet> _read;
    // How many of its words are visible.
    int iActiveWord = 0;

    void Awake() override;
    void SetValues(int iColorBgIndex, std::shared_ptr<ReadAlphabet> read, int cellWidth, int cellHeight);

    // Shows or hides the letter on the read screen; at least one read letter stays.
    void RowBoxButtonOnTap();
    // Shows or hides a word; each letter keeps at least one.
    void WordOnTap(WordScript& tapped);

private:
    RoutineHandle m_shaking;
};

}  // namespace meadow
