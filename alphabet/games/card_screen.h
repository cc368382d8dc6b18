#pragma once
// The picture-card game ("CardMiniScene"): three questions. For each, a row of picture cards is
// dealt face up, counted down and turned face down; then a big card turns up with one of the
// pictures and says its word, and the child taps the small card that hides it. A right card is
// celebrated and the next question deals more cards (3, 4, then 6); a wrong one costs half a star.
// After the third a result screen shows the stars. The pause button stops the game's time.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/content/spell_alphabet.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

namespace meadow {

class CardPrefabScript;
class Label;
class Loop_BG_Sound_Manager;
class Sprite;
class Table;
class TextureWidget;
class Widget;

class CardSceneScript : public Component {
public:
    std::vector<std::shared_ptr<SpellAlphabet>> spellList;
    std::vector<std::string> arrQus;
    std::vector<int> arrQusIndex;
    int MAX_SMALL_CARD_COUNT = 3;
    int MAX_QUS_OUNT = 3;
    int iCurrentQusCount = 0;
    float fMaxStarValues = 3;
    // Small-card taps are taken.
    bool isTouchEnable = false;
    GameObject* go_BigCard = nullptr;

    // Set in the scene.
    Widget* m_SmallCardWidget = nullptr;
    Table* m_SmallCardTable = nullptr;
    Widget* m_BigCardWidget = nullptr;
    Table* m_BigCardTable = nullptr;
    Template m_CardPrefab;
    Label* m_lbl_QusCount = nullptr;
    // One star per question; they start full.
    std::array<Sprite*, 3> arrStarts{};
    GameObject* m_StarsWidget = nullptr;
    // The result screen's stars; they start empty.
    std::array<Sprite*, 3> arrDoneStarts{};
    GameObject* m_PauseButton = nullptr;
    GameObject* m_ExitScreen = nullptr;
    GameObject* m_ResumeButton = nullptr;
    GameObject* m_ExitButton = nullptr;
    GameObject* m_GameOverScreen = nullptr;
    GameObject* m_OkButton = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Leaving the game never leaves its time stopped.
    void OnDestroy() override;

    // Taps.
    void CardOnTap(GameObject& cardBody);
    void PauseButtonOnTap();
    void ResumeButtonTap();
    void ExitButtonTap();
    void OkButtonOnTap();

    // Deals the next question: the count, the small cards, the big card.
    void DisplayCard();
    void IncQusCount();
    void DisplayAnsCard();
    // After `delay`, switches taps off at once or on a frame later.
    Routine SetTouchEnable(float delay, bool value);
    Routine NextQusGenrating(float delay);
    // Clears the table: every card spins away.
    Routine DeletObject(float delay);
    // The end of the game: the result screen with the stars earned.
    Routine ExitButtonOnTap(float delay);

    CardPrefabScript* BigCard() const;

private:
    void BindTap(GameObject* button, void (CardSceneScript::*handler)());
    void ShowPauseScreen();
    void HidePauseScreen();
    Routine OpeningSound();
    Routine LoadScene(float delay, std::string sceneName);
};

}  // namespace meadow
