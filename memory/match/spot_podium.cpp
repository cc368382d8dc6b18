/*
 * Fills the end-of-match table with one row per finisher and sends the player on from there.
 * SetPlaces picks the buttons and makes the rows from the template, while Start binds the home and
 * next buttons. Home leaves by a delayed scene load; next stays in the scene and swaps this object
 * for the tournament's progress.
 */
#include "memory/match/spot_podium.h"

#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/scene_references.h"
#include "frame/sound_manager.h"
#include "memory/common/memory_sounds.h"
#include "memory/match/player_avatar.h"
#include "memory/tournament/tournament_progress.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

namespace meadow {
namespace {

// --- waits
constexpr float kSpotPodiumLeaveDelay = 0.3f;

}  // namespace

void SpotPodiumScript::PlaySound(int soundId) {
    // Looked up at the first sound and then kept, as OnEnable may need it without any tap having
    // come first.
    if (!soundManager) soundManager = FindMemorySoundManager(gameObject().world());
    if (soundManager) soundManager->PlayAudio(soundId);
}

void SpotPodiumScript::OnEnable() { PlaySound(SoundManager::WINNING_SOUND); }

void SpotPodiumScript::Start() {
    // When this check fails, neither button is bound.
    if (!SceneReferencesSet(*this, "SpotPodiumScript",
                            {{"m_HomeButton", m_HomeButton},
                             {"m_ReplayButton", m_ReplayButton},
                             {"m_NextButton", m_NextButton},
                             {"m_RowTable", m_RowTable},
                             {"tournamentProgressScript", tournamentProgressScript}}))
        return;
    // The replay button is the match's play-again button, which the match binds.
    BindTaps(*this, {{m_HomeButton, &SpotPodiumScript::HomeButtonTap}, {m_NextButton, &SpotPodiumScript::NextButtonTap}});
}

void SpotPodiumScript::SetPlaces(const std::vector<Place>& places, bool tournament) {
    Show(m_HomeButton, !tournament);
    Show(m_ReplayButton, !tournament);
    Show(m_NextButton, tournament);
    if (!m_RowTable) return;
    World& world = gameObject().world();
    for (std::size_t rank = 0; rank < places.size(); ++rank) {
        GameObject* made = world.Instantiate(m_prfb_PodiumRow, &m_RowTable->transform());
        auto* row = made ? made->GetComponent<SpotPodiumRow>() : nullptr;
        if (!row) return;
        made->SetName("Place_" + std::to_string(rank + 1));
        const Place& place = places[rank];
        if (row->lbl_Name) row->lbl_Name->SetText(place.name);
        if (row->avatar) row->avatar->SetSpriteName(PlayerAvatarPicture(place.name, place.seat));
        // There are three badges, so ranks 0 to 2 show one and rank 3 shows the number 4 instead.
        const bool medal = rank < arrRankImage.size();
        if (row->spr_Rank) {
            row->spr_Rank->gameObject().SetActive(medal);
            if (medal) row->spr_Rank->SetSpriteName(arrRankImage[rank]);
        }
        // The badge and the number exclude each other: exactly one of the two is switched on.
        if (row->lbl_Place) {
            row->lbl_Place->gameObject().SetActive(!medal);
            row->lbl_Place->SetText(std::to_string(rank + 1));
        }
    }
    // Laid out once, after the last row is in the table.
    m_RowTable->Reposition();
}

Routine SpotPodiumScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void SpotPodiumScript::HomeButtonTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    // The scene changes 0.3 s after the tap sound starts.
    StartRoutine(LoadScene(kSpotPodiumLeaveDelay, "SplashScreen"));
}

void SpotPodiumScript::NextButtonTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    gameObject().SetActive(false);
    // Used without a test here because Start lists this reference among those checked before it
    // binds the tap.
    tournamentProgressScript->gameObject().SetActive(true);
}

}  // namespace meadow
