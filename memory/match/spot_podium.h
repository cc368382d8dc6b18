#pragma once
// The podium at the end of a match: one row per player in finishing order (rank badge, avatar,
// name), shown with the winning sound. Home goes to the memory home and replay (the match's
// play-again button) to the set-up; in a tournament a single "Next" shows the tournament's
// progress instead.

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace meadow {

class Label;
class SoundManager;
class Sprite;
class Table;
class TournamentProgressScript;

class SpotPodiumRow : public Component {
public:
    Sprite* spr_Rank = nullptr;
    Label* lbl_Place = nullptr;
    Sprite* avatar = nullptr;
    Label* lbl_Name = nullptr;
};

class SpotPodiumScript : public Component {
public:
    struct Place {
        std::string name;
        int seat = 0;
    };

    SoundManager* soundManager = nullptr;
    GameObject* m_HomeButton = nullptr;
    GameObject* m_ReplayButton = nullptr;
    GameObject* m_NextButton = nullptr;
    Table* m_RowTable = nullptr;
    Template m_prfb_PodiumRow;
    TournamentProgressScript* tournamentProgressScript = nullptr;
    std::array<std::string, 3> arrRankImage{"Podium_Frist", "Podium_Second", "Podium_Third"};

    // Showing the podium plays the winning sound.
    void OnEnable() override;
    void Start() override;

    // One row per place, the first finisher first; the buttons of a single match or a tournament's.
    void SetPlaces(const std::vector<Place>& places, bool tournament);

    void HomeButtonTap(GameObject& button);
    void NextButtonTap(GameObject& button);

private:
    void PlaySound(int soundId);
    Routine LoadScene(float delay, std::string sceneName);
};

}  // namespace meadow
