#pragma once
// The parent section of the alphabet home: a main panel with the read, write and spell buttons
// and the version, and the report panel they open. Sits on an object that stays active, so it
// hears the back key whichever panel is shown.

#include <string>

#include "frame/app_version.h"
#include "platform/core/component.h"
#include "platform/ui/label.h"

namespace meadow {

class DetailScript;

class ParentSectionManagerScript : public Component {
public:
    Label* m_lbl_VersionInfo = nullptr;
    GameObject* m_BackButtonGoToMainMenu = nullptr;
    GameObject* m_ReadButton = nullptr;
    GameObject* m_WriteButton = nullptr;
    GameObject* m_SpellButton = nullptr;
    GameObject* m_ParentSectionContainer = nullptr;
    GameObject* m_DetailScreen = nullptr;
    GameObject* m_BackButtonGotoParentSection = nullptr;
    DetailScript* _DetailScript = nullptr;
    // The build's own version, shown small in a corner of the main panel.
    std::string AppVersion = AppVersionNumber();

    void Awake() override;
    void Update() override;

    void ShowParentSection();
    void GoTOMainMenu();
    void CallGoTOMainMenu();
    void GotoParentSection();
    void ReadButtonOnTap();
    void WriteButtonOnTap();
    void SpellButtonOnTap();

private:
    void OpenReport(int kind);
};

}  // namespace meadow
