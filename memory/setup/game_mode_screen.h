#pragma once
// The match set-up ("GameModeScreen") of the card-spotting match: the level, which of the four
// players take part, their names and avatars, then the cards-per-player panel; or a tournament of
// three or four players.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "platform/ui/widget.h"

namespace meadow {

class AvatarSelectScript;
class LetterKeyboard;
class SoundManager;
class TournamentProgressScript;
class UserSelectScript;
struct MatchLevel;

class GameModeScript : public Component {
public:
    // The four rows; from the start on in shuffled order, which decides who plays first.
    std::vector<UserSelectScript*> arrUserSelect;
    // How many rows may be ticked at the chosen level.
    int iMin = 2;
    int iMax = 3;
    // The four avatar pictures, by avatar index.
    std::vector<std::string> arrAvatarTexture;
    UserSelectScript* selecteAvatarUser = nullptr;
    AvatarSelectScript* avatarSelectScript = nullptr;
    Label* lbl_SelectPlayer = nullptr;
    Widget* ArrowWidget = nullptr;  // the marker under the chosen level
    Table* m_Table = nullptr;
    GameObject* m_EasyButton = nullptr;
    GameObject* m_MediumButton = nullptr;
    GameObject* m_HardButton = nullptr;
    GameObject* m_GoButton = nullptr;
    GameObject* m_BackButton = nullptr;
    GameObject* m_CardPerPlayerContainer = nullptr;
    Panel* m_MainPanel = nullptr;
    Sprite* TrnCheckBox = nullptr;
    GameObject* m_TournamentModeButton = nullptr;
    GameObject* m_TournamentScreen = nullptr;
    GameObject* m_TR_PlayButton = nullptr;
    GameObject* m_TR_ContinueButton = nullptr;
    GameObject* m_TR_CloseButton = nullptr;
    GameObject* m_TR_Show_ProgressButton = nullptr;
    GameObject* m_TournamentInfoButton = nullptr;
    GameObject* m_TournamentHelpScreen = nullptr;
    TournamentProgressScript* tournamentProgressScript = nullptr;
    // A small mark while the one-card switch of the tournament help is on.
    GameObject* m_OneCardMark = nullptr;
    GameObject* m_AlertContainer = nullptr;
    GameObject* m_AlertOkButton = nullptr;
    SoundManager* soundManager = nullptr;

    // Typing a name: the panel with the on-screen letters, and the name as typed so far.
    GameObject* m_NamePanel = nullptr;
    Label* lbl_TypedName = nullptr;
    LetterKeyboard* m_Keyboard = nullptr;

    void Start() override;
    void Update() override;

    void EasyButtonOnTap(GameObject&);
    void MediumButtonOnTap(GameObject&);
    void HardButtonOnTap(GameObject&);
    // Medium, without a sound.
    void DefaultSelection();
    void CheckBoxTap(UserSelectScript& row);
    void AvatarTap(UserSelectScript& row);
    void UpdateAvatarIcon(int avatarIndex);
    void NameTap(UserSelectScript& row);
    void GoButtonOnTap(GameObject&);
    void TournamentModeButtonOnTap(GameObject&);
    void TR_PlayButtonOnTap(GameObject&);
    void TR_ContinueButtonOnTap(GameObject&);
    void TR_CloseButtonOnTap(GameObject&);
    void TR_Show_ProgressButtonOnTap(GameObject&);
    void TournamentInfoButtonOnTap(GameObject&);
    void AlertOkButtonOnTap(GameObject&);
    void BackButtonOnTap(GameObject&);

private:
    void SelectLevel(const MatchLevel& level);
    void ShowStoredPlayers();
    void BindRow(UserSelectScript& row);
    void TypedNameChanged(UserSelectScript& row);
    void FinishName();
    // The set-up's go; false when a tournament could not start (the alert shows).
    bool Go(bool goButtonTapped);
    void LoadMatch();
    void TapSound();

    UserSelectScript* m_editingRow = nullptr;
    std::string m_nameBeforeEdit;
};

}  // namespace meadow
