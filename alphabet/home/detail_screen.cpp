#include "alphabet/home/detail_screen.h"

// What a grown-up sees and hears on a report:
//  1. At once: the title, a line that says what the list is for, and the list, scrolled to its top.
//  2. A tap on a box: the tap sound, and the tick and the record's flag change at once.
//  3. A tap that would leave too few records on: the tap sound, the box shakes for 0.4 s, and a
//     note of why shows over the line for 3 s.

#include "frame/kit/controller_helpers.h"
#include "frame/kit/scroll_view.h"
#include "alphabet/home/read_row.h"
#include "alphabet/home/spell_row.h"
#include "alphabet/home/write_row.h"
#include "data/content/read_alphabet_manager.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/content/write_alphabet_manager.h"
#include "platform/core/world.h"

namespace meadow {
namespace {

// Read rows are the report's width less this, so that they fill its list.
constexpr int kReadRowMargin = 160;
constexpr int kReadRowHeight = 100;
constexpr int kWriteRowWidth = 190 - 10;
constexpr int kWriteRowHeight = 110;
constexpr int kSpellRowWidth = 300 - 10;
constexpr int kSpellRowHeight = 100;

// The wait of the timeline above (the shake's is the kit's).
constexpr float kRefusalNoteSeconds = 3;
constexpr const char* kHideRefusal = "HideRefusal";

struct ReportText {
    const char* header;
    const char* message;
};

// What each report is, in plain words for a parent.
constexpr ReportText kReadText{"READ", "Tick the letters and words your child will read."};
constexpr ReportText kWriteText{"WRITE", "Tick the letters your child will write."};
constexpr ReportText kSpellText{"SPELL", "Tick the words your child will spell."};

// One row per record of the list, all of them, visible or not, in catalogue order.
template <class Row, class Records>
void BuildList(Table* grid, const Template& rowTemplate, const std::optional<Records>& records, int width,
               int height) {
    if (!grid || !records) return;
    World& world = grid->gameObject().world();
    int k = 0;
    for (const auto& record : *records) {
        GameObject* row = world.Instantiate(rowTemplate, &grid->transform());
        if (!row) return;
        row->transform().SetLocalScale({1, 1, 1});
        // Level with the panel: taps are found along the view axis, and the panel's blocker is at 0.
        row->transform().SetLocalPosition({});
        if (auto* script = row->GetComponent<Row>()) script->SetValues(k, record, width, height);
        row->SetName(record->Id().value_or(""));
        ++k;
    }
    grid->Reposition();
}

}  // namespace

void DetailScript::OnEnable() {
    if (m_DetailsBG) cellWidth = static_cast<int>(m_DetailsBG->width());
}

void DetailScript::ShowKind(GameObject* view, GameObject* bar, bool shown) {
    Show(view, shown);
    Show(bar, shown);
    auto* scroll = view && shown ? view->GetComponent<ScrollView>() : nullptr;
    if (scroll) scroll->ScrollToStart();
}

void DetailScript::ShowReportCard(int i) {
    ShowKind(m_Read_ScrollViewPanel_p4, m_Read_ScrollBar, true);
    ShowKind(m_Write_ScrollViewPanel_p4, m_Write_ScrollBar, true);
    ShowKind(m_Spell_ScrollViewPanel_p4, m_Spell_ScrollBar, true);
    ReportText text{};
    switch (i) {
        case kRead:
            text = kReadText;
            ShowKind(m_Write_ScrollViewPanel_p4, m_Write_ScrollBar, false);
            ShowKind(m_Spell_ScrollViewPanel_p4, m_Spell_ScrollBar, false);
            if (isDrawReadSection) DrawReadSection();
            isDrawReadSection = false;
            break;
        case kWrite:
            text = kWriteText;
            ShowKind(m_Read_ScrollViewPanel_p4, m_Read_ScrollBar, false);
            ShowKind(m_Spell_ScrollViewPanel_p4, m_Spell_ScrollBar, false);
            if (isDrawWriteSection) DrawWriteSection();
            isDrawWriteSection = false;
            break;
        case kSpell:
            text = kSpellText;
            ShowKind(m_Read_ScrollViewPanel_p4, m_Read_ScrollBar, false);
            ShowKind(m_Write_ScrollViewPanel_p4, m_Write_ScrollBar, false);
            if (isDrawSpellSection) DrawSpellSection();
            isDrawSpellSection = false;
            break;
        default:
            return;
    }
    ShowRefusal(false);
    if (lbl_Header) lbl_Header->SetText(text.header);
    if (lbl_Msg) lbl_Msg->SetText(text.message);
}

void DetailScript::DrawReadSection() {
    cellHeight = kReadRowHeight;
    if (m_DetailsBG) cellWidth = static_cast<int>(m_DetailsBG->width());
    BuildList<ReadRowScript>(m_ReadGrid, prfb_ReadRow, ReadAlphabetManager::AllItems(), cellWidth - kReadRowMargin,
                             cellHeight);
}

void DetailScript::DrawWriteSection() {
    cellHeight = kWriteRowHeight;
    cellWidth = kWriteRowWidth;
    BuildList<WriteRowScript>(m_WriteGrid, prfb_WriteRow, WriteAlphabetManager::AllItems(), cellWidth, cellHeight);
}

void DetailScript::DrawSpellSection() {
    cellHeight = kSpellRowHeight;
    cellWidth = kSpellRowWidth;
    BuildList<SpellRowScript>(m_SpellGrid, prfb_SpellRow, SpellAlphabetManager::AllItems(), cellWidth, cellHeight);
}

void DetailScript::ShowHint(const std::string& text) {
    if (lbl_RefusalNote) lbl_RefusalNote->SetText(text);
    ShowRefusal(true);
    Invoke(kHideRefusal, kRefusalNoteSeconds, [this] { ShowRefusal(false); });
}

void DetailScript::ShowRefusal(bool shown) {
    CancelInvoke(kHideRefusal);
    Show(m_RefusalNote, shown);
    if (lbl_Msg) lbl_Msg->gameObject().SetActive(!shown);
}

}  // namespace meadow
