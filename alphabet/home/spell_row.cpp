/*
 * Fills one spell row from a SpellAlphabet record and flips that record when its box is tapped. It
 * works like the read row without the word list: the record holds the visibility, and the active
 * spell letter setting follows it as a running count.
 */
#include "alphabet/home/spell_row.h"

#include "alphabet/home/report_row.h"
#include "data/content/spell_alphabet_manager.h"
#include "frame/constants.h"
#include "frame/settings.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr Vec2 kSpellRowColliderFactor{1.2f, 1.2f};

void AddToSpellCount(int delta) {
    // SplashSceneScript::Start zeroes this total, and rows filled with a shown word build it up
    // again.
    Settings& settings = Settings::get();
    settings.iActiveSpellLetter(settings.iActiveSpellLetter() + delta);
}

}  // namespace

void SpellRowScript::Awake() {
    if (m_RowBoxButton) Bind(*m_RowBoxButton, [this](GameObject&) { RowBoxButtonOnTap(); });
}

void SpellRowScript::SetValues(int iColorBgIndex, std::shared_ptr<SpellAlphabet> spell, int cellWidth,
                               int cellHeight) {
    _spell = std::move(spell);
    SizeRow(m_Bg, BoxColl, iColorBgIndex, {static_cast<float>(cellWidth), static_cast<float>(cellHeight)},
            kSpellRowColliderFactor);
    if (m_lbl_Letter) m_lbl_Letter->SetText(Capitalised(_spell->WordName().value_or("")));
    const bool shown = _spell->IsCanShow();
    ShowTick(m_RowTickmark, shown);
    if (shown) AddToSpellCount(1);
}

void SpellRowScript::RowBoxButtonOnTap() {
    PlayRowTap();
    if (!_spell) return;
    // If the minimum is five and six words are on, one can be hidden; the next hide finds 5 <= 5,
    // returns 0 and leaves the total alone.
    const int change = FlipVisibility(*this, m_shaking, *_spell, m_RowBoxButton, m_RowTickmark,
                                      SpellAlphabetManager::GetListSpellAlphabetsCanShow().size(),
                                      Constants::MinActiveSpellLetter, "At least five words must stay on.");
    if (change != 0) AddToSpellCount(change);
}

}  // namespace meadow
