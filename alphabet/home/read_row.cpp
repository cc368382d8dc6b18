/*
 * Fills one read row from a ReadAlphabet record and answers taps on its boxes. SetValues makes a
 * child for each word and binds its check box to WordOnTap, while Awake binds the row's own box.
 * Taps write straight to the shared records, so iActiveWord and the active read letter setting,
 * both running counts, must move with them.
 */
#include "alphabet/home/read_row.h"

#include "alphabet/home/report_row.h"
#include "alphabet/home/word_script.h"
#include "data/content/read_alphabet_manager.h"
#include "frame/constants.h"
#include "frame/settings.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr Vec2 kReadRowColliderFactor{1, 1.2f};

// The word table's padding by how many words the letter has; one word keeps the table's own.
float WordPadding(std::size_t words) {
    if (words >= 5) return 2;
    if (words == 4) return 10;
    if (words == 3) return 35;
    // SetValues calls this only from two words up, so 50 is in effect the padding for exactly two.
    return 50;
}

void AddToReadCount(int delta) {
    Settings& settings = Settings::get();
    // Adjusts a running total instead of recounting. SplashSceneScript::Start sets it to zero, and
    // each row filled with a shown letter then adds one.
    settings.iActiveReadLetter(settings.iActiveReadLetter() + delta);
}

}  // namespace

void ReadRowScript::Awake() {
    if (m_RowBoxButton) Bind(*m_RowBoxButton, [this](GameObject&) { RowBoxButtonOnTap(); });
}

void ReadRowScript::SetValues(int iColorBgIndex, std::shared_ptr<ReadAlphabet> read, int cellWidth, int cellHeight) {
    _read = std::move(read);
    SizeRow(m_Bg, m_BoxCollider, iColorBgIndex, {static_cast<float>(cellWidth), static_cast<float>(cellHeight)},
            kReadRowColliderFactor);
    if (m_lbl_Readletter) m_lbl_Readletter->SetText("\"" + _read->Name().value_or("") + "\"  for: ");

    const bool shown = _read->IsCanShow();
    ShowTick(m_RowTickmark, shown);
    if (shown) AddToReadCount(1);

    // Recounted from the records in the loop below, because WordOnTap decides from this number
    // whether a word may still be hidden.
    iActiveWord = 0;
    const auto& words = _read->Items();
    for (const auto& word : words) {
        GameObject* made = tbl_WordList ? gameObject().world().Instantiate(prfb_ReadWord, &tbl_WordList->transform())
                                        : nullptr;
        auto* script = made ? made->GetComponent<WordScript>() : nullptr;
        if (!script) continue;
        made->transform().SetLocalScale({1, 1, 1});
        made->transform().SetLocalPosition({});
        made->SetName(word->WordName().value_or(""));
        script->word = word;
        script->UpdateWord();
        if (word->IsCanShow()) ++iActiveWord;
        if (script->m_CheckBoxButton) Bind(*script->m_CheckBoxButton, [this, script](GameObject&) { WordOnTap(*script); });
    }
    if (tbl_WordList) {
        if (words.size() >= 2) tbl_WordList->padding.x = WordPadding(words.size());
        // Has to follow the loop: the new words all sit at the origin until the table lays them
        // out.
        tbl_WordList->Reposition();
    }
}

void ReadRowScript::RowBoxButtonOnTap() {
    PlayRowTap();
    if (!_read) return;
    // The visible count is taken before the flip. With a minimum of one and two letters on, hiding
    // the first passes (2 > 1) and hiding the other is refused.
    const int change = FlipVisibility(*this, m_shaking, *_read, m_RowBoxButton, m_RowTickmark,
                                      ReadAlphabetManager::GetListReadAlphabetsCanShow().size(),
                                      Constants::MinActiveReadLetter, "At least one letter must stay on.");
    if (change != 0) AddToReadCount(change);
}

void ReadRowScript::WordOnTap(WordScript& tapped) {
    PlayRowTap();
    if (!tapped.word) return;
    const bool show = !tapped.word->IsCanShow();
    // With two words on, the first hide brings iActiveWord to 1 and the next is refused. Turning a
    // word on skips this test.
    if (!show && iActiveWord <= 1) {
        RefuseChange(*this, m_shaking, tapped.m_CheckBoxButton, "Each letter needs at least one word.");
        return;
    }
    tapped.word->IsCanShow(show);
    iActiveWord += show ? 1 : -1;
    tapped.UpdateWord();
}

}  // namespace meadow
