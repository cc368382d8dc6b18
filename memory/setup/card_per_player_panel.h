#pragma once
// The cards-per-player panel of the match set-up: who plays, and a slider for how many cards each
// player is dealt, from 1 to as many as leave at least one card for the middle pile.

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"

namespace meadow {

class SoundManager;

class CradForPerPlayerScript : public Component {
public:
    Panel* m_MainPanel = nullptr;  // the set-up screen, dimmed while the panel shows
    Label* lbl_Description = nullptr;
    Slider* m_DefficaltySlider = nullptr;
    Label* m_lbl_DefficaltyValues = nullptr;  // the chosen number
    Label* m_lbl_ValuesText = nullptr;        // the range
    GameObject* m_PlayButton = nullptr;
    GameObject* m_CloseButton = nullptr;
    SoundManager* soundManager = nullptr;

    // Where the number rests and where it rises to when it pops.
    Vec3 numberRestPosition{};
    Vec3 numberPopPosition{};

    int iSliderValue = 1;
    int iLastDefficaltyValues = 0;

    void Start() override;
    // When shown: the players of the match, and the slider at the most cards each may get.
    void OnEnable() override;
    void OnDisable() override;
    // The number follows the slider, never below one card, and is stored when it changes.
    void Update() override;

    void PlayButtonOnTap(GameObject&);
    void CloseButtonOnTap(GameObject&);

    // The most cards each player can get with the chosen level's deck.
    int MaximumCards() const { return m_maximum; }

private:
    Routine PopNumber();

    int m_maximum = 0;
    RoutineHandle m_pop;
};

}  // namespace meadow
