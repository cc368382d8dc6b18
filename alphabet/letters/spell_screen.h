#pragma once
// The spell screen ("SpellScene"): a picture word comes in from the right and is said; below it a
// speaker button per letter plays that letter, and a tray of letter tiles waits. The child taps
// tiles into the answer row (and back out). A full row is judged: a wrong word goes back to the
// tray, a right one is celebrated letter by letter and the picture leaves for the next word. Five
// words make a set; then a game-over screen offers five more or the menu.

#include <memory>
#include <string>
#include <vector>

#include "data/content/spell_alphabet.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

namespace meadow {

class Grid;
class LayoutGroup;
class Loop_BG_Sound_Manager;
class Panel;
class Sprite;
class Label;
class Table;
class TextureWidget;
class Widget;

class SpellScreenScript : public Component {
public:
    // After this many wrong rows of one word, the tile that belongs next is shown.
    static constexpr int kWrongRowsBeforeHint = 3;

    std::vector<std::shared_ptr<SpellAlphabet>> spellList;
    // Word k since the screen opened is spellList[arrSpell[k]].
    std::vector<int> arrSpell;
    int iIndex = 0;
    int iMaxQusPlayInSession = 5;
    int iNextSlotOfQus = 5;
    // The picture, back, continue and menu buttons take taps; tile taps do not depend on it.
    bool isTouchEnable = true;
    bool isFirstQus = true;
    std::string CurrentSpell;
    std::vector<std::string> arrayExtraChar;
    std::vector<std::string> arraySoundCapChar;

    // Set in the scene.
    Sprite* m_spr_AlphabetImage = nullptr;
    Panel* m_Panel_p1 = nullptr;
    Label* m_lbl_Count = nullptr;
    Table* m_GridHint = nullptr;
    Table* m_TableAnswer = nullptr;
    Widget* m_AnswerContainer_Widget = nullptr;
    Grid* m_TableQuestions = nullptr;
    Widget* m_QuestionsContainer_Widget = nullptr;
    Grid* m_CorectAnswerAnimation = nullptr;
    Template m_prfb_PlaySound;
    Template m_prfb_DragDropItem;
    GameObject* m_PauseScreen = nullptr;
    GameObject* m_GameOverScreen = nullptr;
    GameObject* m_BackButton = nullptr;
    GameObject* m_ResumeButton = nullptr;
    GameObject* m_ExitButton = nullptr;
    GameObject* m_ContinueButton = nullptr;
    GameObject* m_GameModeButton = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;

    SpellScreenScript();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Taps and presses.
    void AlphabetImageTap();
    void PlaySoundOnTap(GameObject& soundButton);
    void PlaySoundOnPress(GameObject& tile);
    void AlphabetOnTap(GameObject& tile);
    void BackButtonOnTap();
    void ResumeButtonOnTap();
    void ExitButtonOnTap();
    void GameModeButtonOnTap();
    void ContinueButtonOnTap();

    // Appends one shuffled pass over spellList to the play order.
    void CreatSpellList();
    Routine ReDrawAlphabet(float delay);
    // Puts the tile under `target` (the tray or the answer row); into the row it judges a full row.
    void MoveObject(GameObject& tile, LayoutGroup& target, bool toAnswer);
    Routine CorrectAnswerAnim(float delay);

    // The word being spelled.
    std::shared_ptr<SpellAlphabet> CurrentWord() const;
    // Wrong full rows of the current word so far.
    int wrongRows() const { return m_wrongRows; }

private:
    void BindTap(GameObject* button, void (SpellScreenScript::*handler)());
    // Appends passes until the play order reaches the end of the set.
    void FillPlayOrder();
    void ShowPauseScreen();
    void ShowGameOver();
    // Into the row at its end, at its size.
    void PutTile(GameObject& tile, LayoutGroup& row);
    std::vector<GameObject*> TilesIn(const LayoutGroup* row) const;
    std::string JoinedAnswer() const;
    void JudgeFullRow();
    Routine SendRowBack(float delay);
    // The tile that belongs next pulses once the child needs help; `rowEmptied` says its letter too.
    void UpdateHint(bool rowEmptied);
    GameObject* NextTrayTile() const;
    void PlayLetter(const std::string& letter);
    Routine OpeningSound();
    Routine LoadScene(float delay, std::string sceneName);

    // A full row waits for its outcome: tile taps wait with it.
    bool m_rowPending = false;
    int m_wrongRows = 0;
};

}  // namespace meadow
