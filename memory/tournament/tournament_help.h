#pragma once
// The tournament help panel of the set-up screen: two tabs, one for each bracket form, each with
// its diagram and a few lines on how it is played, and a close button. It also holds a switch for
// grown-ups: kDebugOnMaxCount presses anywhere while it is shown turn the one-card deal on or off
// (Settings.isDebugOn), for a quick try of a whole tournament.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace meadow {

class SoundManager;
class Sprite;

class TournamentHelpScript : public Component {
public:
    static constexpr int kDebugOnMaxCount = 15;
    static constexpr Color kSelectedTab{1, 1, 1, 1};
    static constexpr Color kOtherTab{0.5f, 0.5f, 0.5f, 1};
    static constexpr float kDimmedAlpha = 0.5f;

    // Set in the scene; the set-up screen's main panel may be left out.
    GameObject* m_MainPanel = nullptr;
    Sprite* m_3PlayerT = nullptr;
    Sprite* m_4PlayerT = nullptr;
    GameObject* m_3PlayerTournamentUI = nullptr;
    GameObject* m_4PlayerTournamentUI = nullptr;
    GameObject* m_CloseButton = nullptr;
    SoundManager* soundManager = nullptr;

    int iDebugOnCount = 0;
    int iDebugOnMaxCount = kDebugOnMaxCount;

    // Binds the tabs and the close button and opens the three-player tab, as a tap would.
    void Start() override;
    // Dims the set-up screen and starts the count again.
    void OnEnable() override;
    void OnDisable() override;
    // Counts every finger that went down in this frame.
    void Update() override;

    void Player3TrnmtTap(GameObject& tab);
    void Player4TrnmtTap(GameObject& tab);
    void CloseButtonTap(GameObject& button);

private:
    void PlaySound(int soundId);
    void SelectTab(bool threePlayers);
    void DimMainPanel(float alpha);
};

}  // namespace meadow
