#pragma once
// The parent section's report panel: for the read, write or spell activity, every letter or word
// with a tick for each one the activity may offer. Each list is built the first time it is shown
// in a visit of the home screen and then kept.

#include <string>

#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

namespace meadow {

class DetailScript : public Component {
public:
    enum Report { kRead = 0, kWrite = 1, kSpell = 2 };

    Label* lbl_Header = nullptr;
    Label* lbl_Msg = nullptr;
    // Its width sets the read rows' width.
    Sprite* m_DetailsBG = nullptr;
    GameObject* m_Read_ScrollBar = nullptr;
    GameObject* m_Read_ScrollViewPanel_p4 = nullptr;
    Table* m_ReadGrid = nullptr;
    Template prfb_ReadRow;
    GameObject* m_Write_ScrollBar = nullptr;
    GameObject* m_Write_ScrollViewPanel_p4 = nullptr;
    Table* m_WriteGrid = nullptr;
    Template prfb_WriteRow;
    GameObject* m_Spell_ScrollBar = nullptr;
    GameObject* m_Spell_ScrollViewPanel_p4 = nullptr;
    Table* m_SpellGrid = nullptr;
    Template prfb_SpellRow;
    // True while that list is still to be built.
    bool isDrawReadSection = true;
    bool isDrawWriteSection = true;
    bool isDrawSpellSection = true;
    int cellHeight = 0;
    int cellWidth = 0;
    // Why a change was refused: a note on a pill of its own, over the message while it shows.
    GameObject* m_RefusalNote = nullptr;
    Label* lbl_RefusalNote = nullptr;

    void OnEnable() override;
    void ShowReportCard(int i);
    // Shows why a change was refused, for a few seconds.
    void ShowHint(const std::string& text);

private:
    void ShowKind(GameObject* view, GameObject* bar, bool shown);
    void ShowRefusal(bool shown);
    void DrawReadSection();
    void DrawWriteSection();
    void DrawSpellSection();
};

}  // namespace meadow
