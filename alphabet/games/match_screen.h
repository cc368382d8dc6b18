#pragma once
// The matching game ("MatchObjectScene"): two rows of four letter tiles, each letter of the set once
// in each row, upper case in one and lower case in the other; the top row shuffled, the bottom in
// the set's order. The child draws a line from a tile to its partner (DrawLineBetweenTwoPoint judges
// it); four pairs bring praise and the next four letters, endlessly. Over the first set a dotted
// path shows how. A pause screen, the back key and an exit button lead back to the activity menu.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"

namespace meadow {

class DrawLineBetweenTwoPoint;
class Grid;
class Loop_BG_Sound_Manager;

class ObjectMatchingScript : public Component {
public:
    static constexpr float kGridY = -60;
    static constexpr float kCellHeight = 350;
    static constexpr int kLetters = 26;

    std::vector<std::string> arrayCapChar = AllCapitals();
    int iQusStartIndex = 0;
    int iQusEndIndex = 4;
    int iNextSlotOfQus = 4;
    int iMaxItemInRow = 4;
    std::vector<std::string> arrDrawQus;
    std::vector<std::string> arrDrawAns;
    // The demonstration shows until the first right pair of the visit.
    bool isShowHelp = true;

    // Set in the scene.
    Grid* m_MatchGrid = nullptr;
    Template prfb_match_Lable;
    DrawLineBetweenTwoPoint* _DrawLineBetweenTwoPoint = nullptr;
    GameObject* m_ExitScreen = nullptr;
    GameObject* m_BackButton = nullptr;
    GameObject* m_ResumeButton = nullptr;
    GameObject* m_ExitButton = nullptr;
    GameObject* m_HelpObject = nullptr;
    GameObject* m_HelpRow = nullptr;
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine FisrtAudio();
    void LoadQuation();
    void DrawMatch();
    Routine AlphabetScaleAni(float delay, Ref<GameObject> tile);
    Routine ReDrawAlphabet();
    // The end of a set: praise, then the next set.
    Routine ShowGameOver();
    void HideDemonstration();

    void ContinueButtonOnTap();
    void BackButtonOnTap();
    void ResumeButtonOnTap();
    void ExitButtonOnTap();
    void GameModeButtonOnTap();
    Routine LoadScene(float delay, std::string sceneName);

    static std::vector<std::string> AllCapitals();

private:
    void ShowDemonstration();
    void OpenPause();
    void ClosePause();
};

}  // namespace meadow
