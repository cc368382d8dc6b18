#pragma once
// The tournament progress panel: the bracket of the stored tournament, for three or four players,
// with the result of every match played (its players in finishing order), the current match in
// yellow under the indicator with the players it is for, and at the end the winner. Shown over a
// match (continue and home) and on the set-up screen (OK only, ShowOnlyOkButton). It is drawn
// afresh each time it is shown.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace meadow {

class Label;
class SoundManager;
class Sprite;
class TournamentBracket;

class TournamentProgressScript : public Component {
public:
    static constexpr Color kDoneColour{0, 1, 0, 1};
    static constexpr Color kCurrentColour{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color kPlainColour{1, 1, 1, 1};
    static constexpr Color kPlainLineColour{0.55f, 0.6f, 0.7f, 1};
    static constexpr float kButtonApart = 200;

    // Set in the scene.
    Label* m_TournamentTitle = nullptr;
    Label* lbl_TournamentWinner = nullptr;
    GameObject* m_Indicator = nullptr;
    GameObject* m_3PlayerTournamentUI = nullptr;
    GameObject* m_4PlayerTournamentUI = nullptr;
    GameObject* m_ContinueButton = nullptr;
    GameObject* m_HomeButton = nullptr;
    GameObject* m_OkButton = nullptr;
    SoundManager* soundManager = nullptr;
    Sprite* m_3p_l0m0 = nullptr;
    Sprite* m_3p_l0m1 = nullptr;
    Sprite* m_3p_l0m2 = nullptr;
    Sprite* m_3p_l0m100 = nullptr;
    Sprite* m_3p_l1m0 = nullptr;
    Sprite* m_3p_l2m0 = nullptr;
    GameObject* m_3p_l0Lines = nullptr;
    GameObject* m_3p_l1Lines = nullptr;
    Label* lbl_FirstFinalist = nullptr;
    Sprite* m_4p_l0m0 = nullptr;
    Sprite* m_4p_l0m1 = nullptr;
    Sprite* m_4p_l0m2 = nullptr;
    Sprite* m_4p_l0m100 = nullptr;
    Sprite* m_4p_l1m0 = nullptr;
    Sprite* m_4p_l1m1 = nullptr;
    Sprite* m_4p_l1m100 = nullptr;
    Sprite* m_4p_l2m0 = nullptr;
    GameObject* m_4p_l0Lines = nullptr;
    GameObject* m_4p_l1Lines = nullptr;
    std::string m_DefaultTitle = "Tournament";

    // Until a node has been made the current match while drawing.
    bool isCurrentMatch = true;

    void Start() override;
    // Each time it is shown: the buttons, then the stored tournament's bracket.
    void OnEnable() override;

    // The set-up screen's view: OK alone, titled "Saved Tournament Status".
    void ShowOnlyOkButton();
    void Show3PlayerProgress();
    void Show4PlayerProgress();
    // A node shows its record; the first node without one is the current match.
    void DrawProgress(Sprite* node, int iLavel, int iMatch);
    void SetAllChildColor(GameObject* group, Color colour);

    void ContinueButtonTap(GameObject& button);
    void HomeButtonTap(GameObject& button);
    void OkButtonOnTap(GameObject& button);

    Routine LoadScene(float delay, std::string sceneName);

private:
    void PlaySound(int soundId);
    // Every node white and empty, every connector plain: the bracket of no tournament.
    void ClearDiagrams();
    void ShowButtons();
    void AnnounceWinnerOf(const std::string& winnerEntry, Label* where);
    void EndCompletedTournament(Label* winnerLabel);

    bool m_onlyOk = false;
    // The form drawn last: an empty bracket shows it again after the tournament is reset.
    bool m_showedFourPlayers = false;
    Vec3 m_homeAt{}, m_continueAt{};
    bool m_buttonsPlaced = false;
};

}  // namespace meadow
