#pragma once
// The write screen ("WriteScene"): a strip of letter buttons at the top; the chosen letter is
// named, fades in at the centre and slides into the writing area with its dotted outline and its
// checkpoints, and the child traces it (DrawLine, PlayHandler). Three stars bring a praise clip
// and the replay button, and in auto-play mode the next letter after a while. A pause screen, the
// back key and an exit button lead back to the activity menu.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"

namespace meadow {

class DrawLine;
class Label;
class Loop_BG_Sound_Manager;
class Table;
class TextureWidget;
class Widget;
class WriteAlphabet;

class WriteSceenScript : public Component {
public:
    // Set in the scene.
    GameObject* m_CrayonWidget_Pro = nullptr;
    GameObject* m_StarsWidget_Pro = nullptr;
    GameObject* m_CrayonWidget_Free = nullptr;
    GameObject* m_StarsWidget_Free = nullptr;
    Widget* wdg_1PlayWidget = nullptr;
    Widget* wdg_3PlayWidget = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    GameObject* m_LineAlphabetContaimer = nullptr;
    std::vector<GameObject*> arrLineAlphabet;
    // Holds the checkpoint groups of every letter: hidden from the start of a presentation until
    // the letter slides in, so the dots of the letter before never stay over the new one.
    GameObject* m_CheckpointsContainer = nullptr;
    DrawLine* _DrawLine = nullptr;
    Label* m_lbl_Alphabet1 = nullptr;
    Label* m_lbl_OutLineAlphabet = nullptr;
    GameObject* m_LeftArrowButton = nullptr;
    GameObject* m_RightArrowButton = nullptr;
    GameObject* m_Highligher = nullptr;
    Table* m_Table = nullptr;
    Template m_prfb_Alphabet;
    GameObject* m_PauseScreen = nullptr;
    GameObject* m_BackButton = nullptr;
    GameObject* m_ResumeButton = nullptr;
    GameObject* m_ExitButton = nullptr;
    Template m_LoopBGSoundManager;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;

    // The strip, in strip order.
    std::vector<GameObject*> arrBottoRow;
    bool isDrawEnable = false;
    bool isTouchEnable = true;
    bool isRadyToShowActionScreen = false;
    int iIndex = 0;
    int iID = 0;
    int iMaxIndexValues = 25;
    std::shared_ptr<WriteAlphabet> currentWriteAlphabet;

    void Start() override;
    void Update() override;

    // Taps.
    void BackButtonOnTap(GameObject& button);
    void ExitButtonOnTap(GameObject& button);
    void ResumeButtonOnTap(GameObject& button);
    void LeftArrowButtonOnTap(GameObject& button);
    void RightArrowButtonOnTap(GameObject& button);
    void TableItemOnTap(GameObject& button);

    Routine FisrtAudio();
    void DrawTopAlphabets();
    void LoadQuation(int letterNumber);
    // The anchor offsets of a lower-case strip label, by how the letter reaches up or down.
    static void EditLablePos(Label& label, std::string_view lowerCaseLetter);
    Routine AlphabetScaleAni(float delay, Ref<GameObject> button, bool fade, bool enlarge);
    // Presents the current letter. A presentation or a praise still running is stopped first, so
    // an earlier letter's praise never falls on the new one.
    void PresentLetter();
    Routine ReDrawAlphabet();
    Routine CallShowActionScreen(float delay);
    void ShowActionScreen();
    Routine LoadScene(float delay, std::string sceneName);
    void PlaySoundClipFromResource(std::string_view path);

private:
    void ChooseStripPosition(int position);
    void OpenPauseScreen();
    void ClosePauseScreen();

    RoutineHandle m_presentation;
    RoutineHandle m_praise;
};

}  // namespace meadow
