/*
 * Copies the current word's name and visibility into the label and tick; without a word, both stay
 * as they were.
 */
#include "alphabet/home/word_script.h"

#include "alphabet/home/report_row.h"

namespace meadow {

void WordScript::UpdateWord() {
    if (!word) return;
    if (lbl_Word) lbl_Word->SetText(Capitalised(word->WordName().value_or("")));
    ShowTick(m_TickMark, word->IsCanShow());
}

}  // namespace meadow
