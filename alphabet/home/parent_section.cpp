#include "alphabet/home/parent_section.h"

// What a grown-up sees and hears in the parent section:
//  1. A 2 s hold on the home's parent-section button: the tap sound, and the main panel with the
//     read, write and spell buttons and the version.
//  2. Read, write or spell: the tap sound, and the report of that activity at once (its list is
//     built the first time it is shown in this visit of the home).
//  3. The report's back button: the tap sound, and the main panel at once. The close button: the
//     tap sound, and the home at once.
//  4. Back key: on a report, as its back button; on the main panel, the tap sound and the home
//     0.2 s later.
// What a row's box does is DetailScript's and the rows' (detail_screen.cpp).

#include "frame/kit/controller_helpers.h"
#include "alphabet/home/detail_screen.h"
#include "frame/back_key.h"
#include "frame/play_sound_clip.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr const char* kParentSectionTap = "Sounds/onec/ButtonTap";
constexpr const char* kCallGoTOMainMenu = "CallGoTOMainMenu";

// The wait of the timeline above.
constexpr float kCloseOnBackKeyDelay = 0.2f;

void BindTap(GameObject* button, std::function<void()> tap) {
    if (button) Bind(*button, [tap = std::move(tap)](GameObject&) { tap(); });
}

}  // namespace

void ParentSectionManagerScript::Awake() {
    BindTap(m_BackButtonGoToMainMenu, [this] { GoTOMainMenu(); });
    BindTap(m_BackButtonGotoParentSection, [this] { GotoParentSection(); });
    BindTap(m_ReadButton, [this] { ReadButtonOnTap(); });
    BindTap(m_WriteButton, [this] { WriteButtonOnTap(); });
    BindTap(m_SpellButton, [this] { SpellButtonOnTap(); });
    if (m_lbl_VersionInfo) m_lbl_VersionInfo->SetText("Version " + AppVersion);
}

void ParentSectionManagerScript::ShowParentSection() { Show(m_ParentSectionContainer, true); }

void ParentSectionManagerScript::GoTOMainMenu() {
    PlaySoundClipFromResource(kParentSectionTap);
    Show(m_ParentSectionContainer, false);
}

void ParentSectionManagerScript::CallGoTOMainMenu() {
    CancelInvoke(kCallGoTOMainMenu);
    GoTOMainMenu();
}

void ParentSectionManagerScript::GotoParentSection() {
    PlaySoundClipFromResource(kParentSectionTap);
    Show(m_ParentSectionContainer, true);
    Show(m_DetailScreen, false);
}

void ParentSectionManagerScript::OpenReport(int kind) {
    PlaySoundClipFromResource(kParentSectionTap);
    Show(m_ParentSectionContainer, false);
    Show(m_DetailScreen, true);
    if (_DetailScript) _DetailScript->ShowReportCard(kind);
}

void ParentSectionManagerScript::ReadButtonOnTap() { OpenReport(DetailScript::kRead); }
void ParentSectionManagerScript::WriteButtonOnTap() { OpenReport(DetailScript::kWrite); }
void ParentSectionManagerScript::SpellButtonOnTap() { OpenReport(DetailScript::kSpell); }

void ParentSectionManagerScript::Update() {
    if (!BackKeyDown(gameObject().world())) return;
    if (Shown(m_DetailScreen))
        GotoParentSection();
    else if (Shown(m_ParentSectionContainer))
        Invoke(kCallGoTOMainMenu, kCloseOnBackKeyDelay, [this] { CallGoTOMainMenu(); });
}

}  // namespace meadow
