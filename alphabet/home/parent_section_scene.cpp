/*
 * Builds the parent section's two overlays, the main panel and the report panel, and connects them
 * to ParentSectionManagerScript and DetailScript through their public fields. The lists start
 * empty: each gets a table and a row template, and DetailScript fills the table from the template
 * when that report is first shown. Taps on the panels' own buttons are bound in the manager's
 * Awake, which skips null fields, so the fields have to be set before it runs. The layout numbers
 * also depend on the row sizes kept in detail_screen.cpp.
 */
#include "alphabet/home/parent_section_scene.h"

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "frame/kit/scroll_view.h"
#include "alphabet/home/detail_screen.h"
#include "alphabet/home/parent_section.h"
#include "alphabet/home/read_row.h"
#include "alphabet/home/spell_row.h"
#include "alphabet/home/word_script.h"
#include "alphabet/home/write_row.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr int kMainPanelDepth = 20;
constexpr int kReportPanelDepth = 30;
// One above the report panel, so the scrolled rows draw over its background; derived, so the two
// move together.
constexpr int kListDepth = kReportPanelDepth + 1;

// Main panel: everything but the corner close button stays inside the card's dashed line, which
// runs about 46 units inside its top edge, 64 inside its bottom and 55 inside its sides.
constexpr Vec2 kParentSectionCardSize{640, 500};
constexpr float kCardTitleY = 150;
constexpr Vec2 kReportButtonSize{230, 84};
constexpr float kFirstReportButtonY = 62;
// Buttons 84 high at a step of 94 leave 10 units between them: their centres are at 62, -32 and
// -126.
constexpr float kReportButtonStep = 94;
constexpr Vec3 kCloseAt{290, 229, 0};
// The dashed line is at x 265 (320 - 55) and y -186 (-250 + 64); with its bottom-right pivot the
// text ends 17 and 16 units inside it and grows leftwards.
constexpr Vec3 kVersionAt{248, -170, 0};

// Report panel: the background is 900 by 560; its dashed line runs about 51 units inside its top
// edge, 71 inside its bottom and 61 inside its sides, and everything stays inside it.
constexpr Vec3 kReportAt{0, -10, 0};
constexpr Vec3 kReportBackAt{-335, 176, 0};
constexpr float kHeaderY = 182;
constexpr float kHeaderSize = 48;
constexpr float kMessageY = 138;
// With kListSize the list spans x -380 to 364 and y -200 to 114: 9 units clear of the dashed line
// on the left and at the bottom, and 25 on the right.
constexpr Vec3 kListAt{-8, -43, 0};
constexpr Vec2 kListSize{744, 314};
constexpr Vec2 kReadRowPadding{0, 5};
constexpr int kWriteColumns = 4;
constexpr Vec2 kWriteRowPadding{3, 6};
constexpr int kSpellColumns = 2;
constexpr Vec2 kSpellRowPadding{20, 6};

// Rows: a read row is 740 wide; its longest words ("W") end well inside it.
constexpr Vec2 kRowBoxSize{60, 60};
// Share of the box's size that its tick takes: 51 for a 60 box, about 48 for 56 and 29 for 34.
constexpr float kTickShare = 0.85f;
constexpr Vec2 kReadBoxSize{56, 56};
constexpr Vec3 kReadBoxAt{-326, 0, 0};
constexpr Vec3 kReadLabelAt{-292, 0, 0};
constexpr float kReadLetterTextSize = 22;
constexpr Vec3 kWordListAt{-188, 0, 0};
constexpr Vec2 kWordBoxSize{34, 34};
constexpr Vec3 kWordLabelAt{21, 0, 0};
constexpr float kWordTextSize = 20;
constexpr float kWordPadding = 20;
constexpr Vec3 kWriteLabelAt{-35, 0, 0};
constexpr Vec3 kWriteBoxAt{42, 0, 0};
constexpr float kWriteTextSize = 56;
constexpr Vec3 kSpellLabelAt{-125, 0, 0};
// A spell row is 290 wide: the box spans 66 to 126, 19 units short of the row's right edge at 145,
// and the word has the 191 units from -125 to 66.
constexpr Vec3 kSpellBoxAt{96, 0, 0};

struct Box {
    GameObject* button;
    GameObject* tick;
};

// A check box with its tick mark, tappable.
Box AddCheckBox(GameObject& parent, Vec3 at, Vec2 size) {
    GameObject& box = AddButton(parent, "RowBox", {.sprite = "unchecked_checkbox", .size = size}, at);
    Sprite& tick = AddSprite(box, "Tick", "Tick_Mark", {}, look::kContentDepth + 2, size * kTickShare);
    return {&box, &tick.gameObject()};
}

// The row's own sprite is its background; its collider takes the drags that scroll the list.
Sprite& AddRowBackground(GameObject& row) {
    auto* bg = row.AddComponent<Sprite>();
    bg->SetSpriteName("Report_Read_Row_Bg-0");
    bg->depth = look::kContentDepth;
    ResizeCollider(*bg);
    row.AddComponent<DragScrolls>();
    return *bg;
}

// The function fills an empty object with one word: a 34-wide box centred at 0, so ending at 17,
// and left-pivoted text from 21 on.
Template WordTemplate() {
    return {"Word", [](GameObject& word) {
                auto* script = word.AddComponent<WordScript>();
                Box box = AddCheckBox(word, {}, kWordBoxSize);
                // AddCheckBox names its button RowBox; a word sits inside a read row that has a
                // RowBox of its own, so the new name keeps the two apart.
                box.button->SetName("CheckBox");
                script->m_CheckBoxButton = box.button;
                script->m_TickMark = box.tick;
                script->lbl_Word = &AddLabel(word, "Word", "", kWordTextSize, look::kInk, kWordLabelAt,
                                             look::kContentDepth + 1);
                script->lbl_Word->pivot = Pivot::Left;
            }};
}

Template ReadRowTemplate() {
    return {"ReadRow", [](GameObject& row) {
                auto* script = row.AddComponent<ReadRowScript>();
                script->m_Bg = &AddRowBackground(row);
                script->m_BoxCollider = row.GetComponent<BoxCollider>();
                Box box = AddCheckBox(row, kReadBoxAt, kReadBoxSize);
                script->m_RowBoxButton = box.button;
                script->m_RowTickmark = box.tick;
                script->m_lbl_Readletter = &AddLabel(row, "Letter", "", kReadLetterTextSize, look::kInk, kReadLabelAt,
                                                     look::kContentDepth + 1);
                script->m_lbl_Readletter->pivot = Pivot::Left;
                // The word table starts empty and is given the template for its words. Left pivots
                // make it grow rightwards from -188, which leaves the letter's text the 104 units
                // from -292.
                GameObject& words = row.AddChild("WordList");
                words.transform().SetLocalPosition(kWordListAt);
                script->tbl_WordList = words.AddComponent<Table>();
                script->tbl_WordList->pivot = Pivot::Left;
                script->tbl_WordList->cellAlignment = Pivot::Left;
                script->tbl_WordList->padding = {kWordPadding, 0};
                script->prfb_ReadWord = WordTemplate();
            }};
}

// The write and spell rows: the row's background, a label and the record's check box.
struct CheckRowLayout {
    const char* name;
    const char* labelName;
    Vec3 labelAt;
    float textSize;
    Pivot labelPivot;
    Vec3 boxAt;
};

// Serves both row kinds: the member pointer picks the label field, since the two scripts name it
// differently. A Row type also needs the fields m_Bg, BoxColl, m_RowBoxButton and m_RowTickmark.
template <class Row>
Template CheckRowTemplate(CheckRowLayout layout, Label* Row::*label) {
    // The layout and the member pointer are captured by value because the function outlives this
    // call; the layout's names are bare char pointers, so pass string literals.
    return {layout.name, [layout, label](GameObject& row) {
                auto* script = row.AddComponent<Row>();
                script->m_Bg = &AddRowBackground(row);
                script->BoxColl = row.GetComponent<BoxCollider>();
                Label& text = AddLabel(row, layout.labelName, "", layout.textSize, look::kInk, layout.labelAt,
                                       look::kContentDepth + 1);
                text.pivot = layout.labelPivot;
                script->*label = &text;
                Box box = AddCheckBox(row, layout.boxAt, kRowBoxSize);
                script->m_RowBoxButton = box.button;
                script->m_RowTickmark = box.tick;
            }};
}

Template WriteRowTemplate() {
    return CheckRowTemplate<WriteRowScript>(
        {"WriteRow", "Letter", kWriteLabelAt, kWriteTextSize, Pivot::Center, kWriteBoxAt},
        &WriteRowScript::m_lbl_Readletter);
}

Template SpellRowTemplate() {
    return CheckRowTemplate<SpellRowScript>(
        {"SpellRow", "Word", kSpellLabelAt, look::kTextSize, Pivot::Left, kSpellBoxAt}, &SpellRowScript::m_lbl_Letter);
}

struct List {
    GameObject* view;
    GameObject* bar;
    Table* grid;
};

List AddList(GameObject& report, const std::string& name, int columns, Vec2 padding) {
    ScrollView& view = AddScrollView(report, name, kListAt, kListSize, kListDepth);
    auto* grid = view.content()->gameObject().AddComponent<Table>();
    grid->columns = columns;
    grid->pivot = Pivot::Top;
    grid->cellAlignment = Pivot::Center;
    grid->padding = padding;
    // The bar is looked up under the report by the view's name plus "Bar", such as
    // ReadScrollViewBar. It is handed out beside the view because DetailScript::ShowKind shows and
    // hides the two separately.
    Transform* bar = report.transform().Find(name + "Bar");
    return {&view.gameObject(), bar ? &bar->gameObject() : nullptr, grid};
}

GameObject& AddMainPanel(GameObject& holder, ParentSectionManagerScript& manager) {
    Panel& panel = AddOverlay(holder, "ParentSectionContainer", kMainPanelDepth);
    GameObject& card = AddSprite(panel.gameObject(), "Card", "Panel_Purple", {}, look::kContentDepth, kParentSectionCardSize)
                           .gameObject();
    AddLabel(card, "Title", "For grown-ups", look::kTitleSize, look::kTitle, {0, kCardTitleY, 0},
             look::kContentDepth + 1);
    const int buttonDepth = look::kContentDepth + 1;
    const auto reportButton = [&](const char* name, const char* sprite, const char* text, int row) {
        return &AddButton(card, name, {.sprite = sprite, .size = kReportButtonSize, .text = text, .depth = buttonDepth},
                          {0, kFirstReportButtonY - row * kReportButtonStep, 0});
    };
    manager.m_ReadButton = reportButton("ReadButton", "Button_Blue", "Read", 0);
    manager.m_WriteButton = reportButton("WriteButton", "Button_Green", "Write", 1);
    manager.m_SpellButton = reportButton("SpellButton", "Button_Orange", "Spell", 2);
    manager.m_BackButtonGoToMainMenu =
        &AddButton(card, "CloseButton", {.sprite = "Button_Close", .depth = buttonDepth}, kCloseAt);
    manager.m_lbl_VersionInfo = &AddLabel(card, "Version", "", look::kSmallPrintSize, look::kQuiet, kVersionAt,
                                          buttonDepth);
    manager.m_lbl_VersionInfo->pivot = Pivot::BottomRight;
    return panel.gameObject();
}

GameObject& AddReportPanel(GameObject& holder, ParentSectionManagerScript& manager) {
    Panel& panel = AddOverlay(holder, "DetailScreen", kReportPanelDepth);
    GameObject& report = panel.gameObject();
    auto* detail = report.AddComponent<DetailScript>();
    manager._DetailScript = detail;

    GameObject& card = AddSprite(report, "DetailsBG", "Details_Bg", kReportAt, look::kContentDepth).gameObject();
    // This sprite's width sets the read rows' width: 900 less the margin of 160 gives 740, which
    // fits the list's 744.
    detail->m_DetailsBG = card.GetComponent<Sprite>();
    const int textDepth = look::kContentDepth + 1;
    detail->lbl_Header = &AddLabel(card, "Header", "", kHeaderSize, look::kTitle, {0, kHeaderY, 0}, textDepth);
    detail->lbl_Msg = &AddLabel(card, "Message", "", look::kSmallTextSize, look::kQuiet, {0, kMessageY, 0}, textDepth);
    manager.m_BackButtonGotoParentSection =
        &AddButton(card, "BackButton", {.sprite = "Button_Back", .depth = textDepth}, kReportBackAt);
    // Shares the message's place: DetailScript::ShowRefusal hides the message while the note is
    // up, so the note starts hidden.
    Sprite& note = AddSprite(card, "RefusalNote", "Note_Bg", {0, kMessageY, 0}, textDepth);
    detail->m_RefusalNote = &note.gameObject();
    detail->lbl_RefusalNote =
        &AddLabel(note.gameObject(), "Text", "", look::kSmallTextSize, look::kInk, {}, textDepth + 1);
    note.gameObject().SetActive(false);

    // The three lists lie on the same spot; for a known report, ShowReportCard leaves just one of
    // them visible.
    const List read = AddList(card, "ReadScrollView", 1, kReadRowPadding);
    detail->m_Read_ScrollViewPanel_p4 = read.view;
    detail->m_Read_ScrollBar = read.bar;
    detail->m_ReadGrid = read.grid;
    detail->prfb_ReadRow = ReadRowTemplate();

    const List write = AddList(card, "WriteScrollView", kWriteColumns, kWriteRowPadding);
    detail->m_Write_ScrollViewPanel_p4 = write.view;
    detail->m_Write_ScrollBar = write.bar;
    detail->m_WriteGrid = write.grid;
    detail->prfb_WriteRow = WriteRowTemplate();

    const List spell = AddList(card, "SpellScrollView", kSpellColumns, kSpellRowPadding);
    detail->m_Spell_ScrollViewPanel_p4 = spell.view;
    detail->m_Spell_ScrollBar = spell.bar;
    detail->m_SpellGrid = spell.grid;
    detail->prfb_SpellRow = SpellRowTemplate();
    return report;
}

}  // namespace

// Gives back the manager, whose ShowParentSection opens the main panel. The two panels are
// siblings under the holder, so OpenReport can hide one and show the other without touching the
// manager's own object.
ParentSectionManagerScript& AddParentSection(GameObject& ui) {
    GameObject& holder = ui.AddChild("ParentSection");
    auto* manager = holder.AddComponent<ParentSectionManagerScript>();
    manager->m_ParentSectionContainer = &AddMainPanel(holder, *manager);
    manager->m_DetailScreen = &AddReportPanel(holder, *manager);
    return *manager;
}

}  // namespace meadow
