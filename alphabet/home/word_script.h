#pragma once
// One picture word inside a read row of the parent section: its name and the check box that
// shows, and lets a grown-up change, whether the read screen may offer it.

#include <memory>

#include "data/content/read_alphabet.h"
#include "platform/core/component.h"
#include "platform/ui/label.h"

namespace meadow {

class WordScript : public Component {
public:
    GameObject* m_TickMark = nullptr;
    GameObject* m_CheckBoxButton = nullptr;
    Label* lbl_Word = nullptr;
    std::shared_ptr<ReadAlphabet::Word> word;

    // Shows the word: its name with a capital, and the tick exactly when it is visible.
    void UpdateWord();
};

}  // namespace meadow
