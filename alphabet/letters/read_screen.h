#pragma once
// The read-letters screen ("ReadScene"): a strip of the visible letters along the top; choosing
// one shows and sounds it, then "for", then one of its picture words, laid out in letter tiles
// that sound their letter. The picture throws a burst when tapped and says its word again.
// Arrows step through the letters, replay presents the same letter and word again, and in
// auto-play the screen moves on to the next letter by itself, back to the first after the last.

#include <memory>
#include <string>
#include <vector>

#include "data/content/read_alphabet.h"
#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "platform/ui/texture_widget.h"

namespace meadow {

class Loop_BG_Sound_Manager;

class ReadScreenScript : public Component {
public:
    // The burst's texture: the word's picture once one was found, else the effect's own.
    std::string fx_read;
    // Hidden at start and never shown again.
    GameObject* m_NameTableWidget = nullptr;
    TextureWidget* m_BackGround = nullptr;
    std::string m_UnlitTransparentColored;
    std::string m_GreyscaleShader;
    std::shared_ptr<ReadAlphabet> currentReadAlphabet;
    std::shared_ptr<ReadAlphabet::Word> currentWord;
    int iMaxIndexValues = 25;
    // Strip position of the current letter; -1 only for an instant in the auto-play wrap.
    int iIndex = 0;
    // Strip taps, arrows, back and replay are taken; off from the start until a presentation ends.
    bool isTouchEnable = true;
    std::vector<GameObject*> arrBottoRow;
    Sprite* m_spr_AlphabetImage = nullptr;
    Label* m_lbl_Alphabet = nullptr;
    Label* m_lbl_For = nullptr;
    Table* m_NameTable = nullptr;
    GameObject* m_LeftArrowButton = nullptr;
    GameObject* m_RightArrowButton = nullptr;
    GameObject* m_Highligher = nullptr;
    Table* m_Table = nullptr;
    Template m_prfb_Alphabet;
    GameObject* m_ExitScreen = nullptr;
    GameObject* m_ExitButton = nullptr;
    GameObject* m_ResumeButton = nullptr;
    GameObject* m_BackButton = nullptr;
    GameObject* m_ReplayButton = nullptr;
    Loop_BG_Sound_Manager* loop_BG_Sound_Manager = nullptr;
    Template m_LoopBGSoundManager;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Taps.
    void TableItemOnTap(GameObject& button);
    void LeftArrowButtonOnTap(GameObject& button);
    void RightArrowButtonOnTap(GameObject& button);
    void NameOnTap(GameObject& tile);
    void AlphabetImageTap(GameObject& picture);
    void BackButtonOnTap(GameObject& button);
    void ResumeButtonOnTap(GameObject& button);
    void ExitButtonOnTap(GameObject& button);
    void ReplayButtonOnTap(GameObject& button);

private:
    Routine OpeningSounds();
    void DrawTopAlphabets();
    Routine AlphabetScaleAni(float delay, Ref<GameObject> go, bool bAlpha, bool bScale);
    void LoadQuation(int n);
    void ChooseStripPosition(int position);
    Routine ReDrawAlphabet();
    Routine GrowTile(float delay, Ref<GameObject> tile);
    void ShowArrows();
    void VisiableButton();
    void ShowActionScreen();
    void ShowBackAndReplay(bool shown);
    Routine LoadScene(float delay, std::string sceneName);
};

}  // namespace meadow
