#pragma once
// The colour memory board ("ChessInGame"): 25 covered pieces, each hiding one of six colours. The
// colours show for a few seconds under a "3", "2", "1", "Go" countdown; then the players take turns
// rolling the colour die and tapping the piece they remember to hide that colour. A find wins a
// token and clears the piece; a miss covers it again. When every piece is found the players get
// crowns by their tokens and the podium offers home and replay. One seat can be the computer,
// which remembers the last pieces it saw missed.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

namespace meadow {

class ChessPieceScript;
class ChoosePlayerScript;
class PlayerScript;
class PodiumScreen;
class SoundManager;

class ChessManagesScript : public Component {
public:
    // --- scene parts
    GameObject* m_HowToPlayContainer = nullptr;
    GameObject* m_HowToPlayClosed = nullptr;
    // Invites a tap on the board when nobody has tapped for a while.
    GameObject* m_TapOnBoardArrow = nullptr;
    Label* lbl_CountDoun = nullptr;
    // Glows behind a token while it is shown in the middle.
    Sprite* m_TokenGlow = nullptr;
    // Where a token is shown before it flies on.
    Transform* tr_TokenPrent = nullptr;
    SoundManager* soundManager = nullptr;
    GameObject* m_PauseButton = nullptr;
    GameObject* m_PauseScreen = nullptr;
    GameObject* m_ResumeButton = nullptr;
    GameObject* m_ExitButton = nullptr;
    // The player panels along the top and the bottom edge.
    Table* TopTable = nullptr;
    Table* BottomTable = nullptr;
    PodiumScreen* podiumScreen = nullptr;
    ChoosePlayerScript* choosePlayerScript = nullptr;
    Template prfb_ChessPiece;
    Template prfb_ChessPlayer;
    // The 25 board points, in board order.
    std::vector<GameObject*> arrPoints;

    // --- the game
    // The board's colours: entry i lies on point i.
    std::vector<Color> arrColors;
    // The covers of the pieces still on the board, in board order.
    std::vector<GameObject*> listChessPiece;
    // The computer's memory of missed pieces, by their covers.
    std::vector<GameObject*> listAIMemory;
    int iAIMemoryLevel = 2;
    // The panels in turn order, and whose turn it is.
    std::vector<PlayerScript*> Players;
    int iPlayerIndex = 0;
    PlayerScript* SelectedPlayer = nullptr;
    Color SelectedColor{};
    // A piece tap is taken: a colour has been rolled and no piece tapped yet.
    bool bTouchEnable = false;
    bool isGameOver = false;
    bool bShowHandHintAni = false;
    // Avatar pictures and names not yet given out.
    std::vector<std::string> arrAvatar;
    std::vector<std::string> arrName;

    void Start() override;
    void Update() override;

    // The choice panel's callback; the how-to-play panel's close.
    void SelectPlayerCallBack(bool b);
    void HowToPlayClosedOnTap(GameObject& tapped);
    // The die's callback.
    void PlayerColor(Color clr);
    void ChessPieceOnTap(GameObject& cover);
    void PauseButtonOnTap(GameObject& tapped);
    void ResumeButtonOnTap(GameObject& tapped);
    void ExitButtonOnTap(GameObject& tapped);

    // The computer's pick for the rolled colour: a random remaining piece, unless a draw of 0 to
    // 99 that is even or a multiple of 3 sends it to its memory, where the first remembered piece
    // of that colour is taken instead.
    GameObject* AIChoosePiece(Random& random) const;

private:
    void InitChessBoard();
    void InitPlayers();
    void AddPlayer(Table& table, int id, bool bAI);
    void StartPlaying();
    Routine InitShowColor();
    Routine ShowCount(const char* text);
    Routine AIChessPieceOnTap();
    Routine CheckAnswer(GameObject* cover);
    GameObject& MakeToken(ChessPieceScript& piece);
    void Remember(GameObject* cover, bool isCorrect);
    void NextPlayerChaal();
    Routine CalculateWinner();
    Routine TokenAnimationInt(float delay);
    Routine EndPulse(Ref<GameObject> panel);
    Routine TokenAnimation(Ref<GameObject> piece, float delay);
    void HandleBackKey();

    RoutineHandle m_HintLoop;
};

}  // namespace meadow
