#include "alphabet/home/parent_section.h"

#include "frame/kit/controller_helpers.h"
#include "alphabet/home/detail_screen.h"
#include "frame/back_key.h"
#include "frame/play_sound_clip.h"
#include "platform/core/world.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr const char* kTap = "Sounds/onec/ButtonTap";
constexpr const char* kCallGoTOMainMenu = "CallGoTOMainMenu";
constexpr float kCloseOnBackKeyDelay = 0.2f;

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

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
    if (m_lbl_VersionInfo) m_lbl_VersionInfo->SetText("V" + AppVersion + "#" + BuildVersion);
}

void ParentSectionManagerScript::ShowParentSection() { Show(m_ParentSectionContainer, true); }

void ParentSectionManagerScript::GoTOMainMenu() {
    PlaySoundClipFromResource(kTap);
    Show(m_ParentSectionContainer, false);
}

void ParentSectionManagerScript::CallGoTOMainMenu() {
    CancelInvoke(kCallGoTOMainMenu);
    GoTOMainMenu();
}

void ParentSectionManagerScript::GotoParentSection() {
    PlaySoundClipFromResource(kTap);
    Show(m_ParentSectionContainer, true);
    Show(m_DetailScreen, false);
}

void ParentSectionManagerScript::OpenReport(int kind) {
    PlaySoundClipFromResource(kTap);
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
