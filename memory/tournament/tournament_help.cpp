/*
 * Runs the help panel: taps choose a tab or close the panel, and enabling or disabling it dims or
 * restores the screen behind. Both tab handlers go through SelectTab, which shows one form, hides
 * the other and tints the tabs to match. Update counts presses for a settings switch, apart from
 * the tap bindings.
 */
#include "memory/tournament/tournament_help.h"

#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "memory/common/memory_sounds.h"
#include "platform/core/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace meadow {

void TournamentHelpScript::PlaySound(int soundId) {
    // Looked up on first use and then kept; if none is found, the panel works silently.
    if (!soundManager) soundManager = FindMemorySoundManager(gameObject().world());
    if (soundManager) soundManager->PlayAudio(soundId);
}

void TournamentHelpScript::Start() {
    if (!m_3PlayerT || !m_4PlayerT || !m_CloseButton) return;
    BindTaps(*this, {{&m_3PlayerT->gameObject(), &TournamentHelpScript::Player3TrnmtTap},
                     {&m_4PlayerT->gameObject(), &TournamentHelpScript::Player4TrnmtTap},
                     {m_CloseButton, &TournamentHelpScript::CloseButtonTap}});
    Player3TrnmtTap(m_3PlayerT->gameObject());
}

void TournamentHelpScript::DimMainPanel(float alpha) {
    if (!m_MainPanel) return;
    // A Panel is preferred; the Widget is used only on an object without one.
    if (auto* panel = m_MainPanel->GetComponent<Panel>())
        panel->SetAlpha(alpha);
    else if (auto* widget = m_MainPanel->GetComponent<Widget>())
        widget->SetAlpha(alpha);
}

void TournamentHelpScript::OnEnable() {
    DimMainPanel(kDimmedAlpha);
    iDebugOnCount = 0;
}

void TournamentHelpScript::OnDisable() { DimMainPanel(1); }

void TournamentHelpScript::Update() {
    for (const Pointer& pointer : gameObject().world().input().pointers()) {
        // The || stops before the increment for a pointer that did not go down. If the count is 14
        // of 15 and two fingers land together, the first flips the setting and the second leaves
        // the count at 1.
        if (!pointer.down || ++iDebugOnCount < iDebugOnMaxCount) continue;
        iDebugOnCount = 0;
        Settings& settings = Settings::get();
        settings.isDebugOn(!settings.isDebugOn());
    }
}

void TournamentHelpScript::SelectTab(bool threePlayers) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    Show(m_3PlayerTournamentUI, threePlayers);
    Show(m_4PlayerTournamentUI, !threePlayers);
    if (m_3PlayerT) m_3PlayerT->color = threePlayers ? kSelectedTab : kOtherTab;
    if (m_4PlayerT) m_4PlayerT->color = threePlayers ? kOtherTab : kSelectedTab;
}

void TournamentHelpScript::Player3TrnmtTap(GameObject&) { SelectTab(true); }

void TournamentHelpScript::Player4TrnmtTap(GameObject&) { SelectTab(false); }

void TournamentHelpScript::CloseButtonTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    // The main panel's alpha is not restored here but in OnDisable.
    gameObject().SetActive(false);
}

}  // namespace meadow
