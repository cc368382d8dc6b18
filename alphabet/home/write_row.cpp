/*
 * Shows one letter of the write report and keeps Settings' count of active write letters in step
 * with the ticks. SetValues fills the row and counts a letter that starts out shown; a later tap
 * adds only the change that FlipVisibility reports.
 */
#include "alphabet/home/write_row.h"

#include "alphabet/home/report_row.h"
#include "data/content/write_alphabet_manager.h"
#include "frame/constants.h"
#include "frame/settings.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr Vec2 kWriteRowColliderFactor{1.2f, 1.2f};

void AddToWriteCount(int delta) {
    Settings& settings = Settings::get();
    settings.iActiveWriteLetter(settings.iActiveWriteLetter() + delta);
}

}  // namespace

void WriteRowScript::Awake() {
    if (m_RowBoxButton) Bind(*m_RowBoxButton, [this](GameObject&) { RowBoxButtonOnTap(); });
}

void WriteRowScript::SetValues(int iColorBgIndex, std::shared_ptr<WriteAlphabet> write, int cellWidth,
                               int cellHeight) {
    _write = std::move(write);
    // The letter is dereferenced from here on, so SetValues needs a non-null one, while a tap on
    // an unfilled row just returns after its sound.
    SizeRow(m_Bg, BoxColl, iColorBgIndex, {static_cast<float>(cellWidth), static_cast<float>(cellHeight)},
            kWriteRowColliderFactor);
    if (m_lbl_Readletter) m_lbl_Readletter->SetText(_write->Name().value_or(""));
    const bool shown = _write->IsCanShow();
    ShowTick(m_RowTickmark, shown);
    // Filling five rows of which three are shown raises the count by 3, so the count must start at
    // zero before the rows are filled.
    if (shown) AddToWriteCount(1);
}

void WriteRowScript::RowBoxButtonOnTap() {
    PlayRowTap();
    if (!_write) return;
    const int change = FlipVisibility(*this, m_shaking, *_write, m_RowBoxButton, m_RowTickmark,
                                      WriteAlphabetManager::GetListWriteReadAlphabetsCanShow().size(),
                                      Constants::MinActiveWriteLetter, "At least one letter must stay on.");
    if (change != 0) AddToWriteCount(change);
}

}  // namespace meadow
