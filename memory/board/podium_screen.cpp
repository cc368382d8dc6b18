/*
 * Turns a finished game's places into table rows and handles the two ways off the screen.
 * SetPlaces makes the rows from a template, taking each rank from the caller's order, while Start
 * wires the buttons, whose taps share one delayed LoadScene. A missing soundManager only silences
 * the screen.
 */
#include "memory/board/podium_screen.h"

#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/scene_references.h"
#include "frame/sound_manager.h"
#include "memory/board/rank_medals.h"
#include "platform/core/world.h"

namespace meadow {
namespace {

constexpr float kPodiumLeaveDelay = 0.3f;

// Only exactly one is singular: 1 gives "1 token", 0 gives "0 tokens".
std::string TokensText(int tokens) { return std::to_string(tokens) + (tokens == 1 ? " token" : " tokens"); }

}  // namespace

void PodiumRow::SetValues(const std::string& name, const std::string& status) {
    if (lbl_Name) lbl_Name->SetText(name);
    if (lbl_Status) lbl_Status->SetText(status);
}

void PodiumScreen::OnEnable() {
    if (soundManager) soundManager->PlayAudio(SoundManager::WINNING_SOUND);
}

void PodiumScreen::Start() {
    if (!SceneReferencesSet(*this, "PodiumScreen",
                            {{"m_HomeButton", m_HomeButton}, {"m_ReplayButton", m_ReplayButton},
                             {"m_RowTable", m_RowTable}}))
        return;
    // Reached only when the references are set, since both buttons are needed here.
    BindTaps(*this, {{m_HomeButton, &PodiumScreen::HomeButtonTap}, {m_ReplayButton, &PodiumScreen::ReplayButtonTap}});
}

// Needs m_RowTable set before the call. Rows are added and none removed, so a second call would
// append to the first list.
void PodiumScreen::SetPlaces(const std::vector<PodiumPlace>& places) {
    World& world = gameObject().world();
    for (std::size_t rank = 0; rank < places.size(); ++rank) {
        GameObject* made = world.Instantiate(m_prfb_PodiumRow, &m_RowTable->transform());
        auto* row = made ? made->GetComponent<PodiumRow>() : nullptr;
        if (!row) return;
        made->SetName("PodiumRow_" + std::to_string(rank + 1));
        const PodiumPlace& place = places[rank];
        row->SetValues(place.name, TokensText(place.tokens));
        if (row->avatar) row->avatar->SetSpriteName(place.avatarPicture);
        // Ranks count from 0 and medals stop at four, so a fifth place keeps the template's own
        // medal picture.
        if (row->medal && rank < kRankMedals.size()) row->medal->SetSpriteName(kRankMedals[rank]);
    }
    // The table is laid out once, after the last row is in.
    m_RowTable->Reposition();
}

Routine PodiumScreen::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void PodiumScreen::HomeButtonTap(GameObject&) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    StartRoutine(LoadScene(kPodiumLeaveDelay, "SplashScreen"));
}

void PodiumScreen::ReplayButtonTap(GameObject&) {
    if (soundManager) soundManager->PlayAudio(SoundManager::BOTTON_TAP_SOUND);
    StartRoutine(LoadScene(kPodiumLeaveDelay, "ChessInGame"));
}

}  // namespace meadow
