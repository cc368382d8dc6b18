#pragma once
// The card-spotting match ("InGameScreen" of the memory suite): two to four children seated along
// the top and bottom edges race to find the picture their top card shares with the centre card.
// A player taps their own card to claim the turn and then, in the strips beside the centre card,
// the shared picture: a right one moves their card onto the centre, a wrong one or a run-out timer
// locks them out for six seconds. The first to empty their pile finishes first; the match ends
// when one player is left, with the podium. In a tournament the match is the stored bracket's
// current match, and its finish is recorded there.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/content/card.h"
#include "data/content/pc_transform.h"
#include "frame/constants.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"

namespace meadow {

class SoundManager;
class SpotCardScript;
class SpotItemScript;
class SpotPodiumScript;
class Table;
class TournamentProgressScript;
class Widget;

class AnswerScript : public Component {
public:
    using CardList = std::vector<std::shared_ptr<Card>>;

    std::map<std::string, CardList> DicCardForUser;
    CardList listCards;
    std::vector<std::shared_ptr<PCTransform>> listTransform;
    std::vector<SpotCardScript*> listUser;
    std::vector<std::string> UserName;
    SpotCardScript* AnswerCard = nullptr;
    GameObject* goAnsCard = nullptr;
    float AnswerCardSclFrom = 1;
    SpotCardScript* selectedUser = nullptr;
    bool isTouchEnable = false;
    int iPodiumPos = 0;
    std::vector<std::string> podiunRanke;
    bool bPlayCardAnim = true;
    bool isTournament = false;

    // Set in the scene.
    Widget* m_TopContainer = nullptr;
    Widget* m_BottomContainer = nullptr;
    Widget* m_CenterContainer = nullptr;
    Widget* m_Left_Container = nullptr;
    Widget* m_Right_Container = nullptr;
    Table* Left_Table = nullptr;
    Table* Right_Table = nullptr;
    Template prfb_SpotCard;
    Template prfb_SpotItem;
    GameObject* m_ShowPodiumScreen = nullptr;
    SpotPodiumScript* podiumScript = nullptr;
    GameObject* m_ExitScreen = nullptr;
    GameObject* m_PauseButton = nullptr;
    GameObject* m_ResumeButton = nullptr;
    GameObject* m_ExitButton = nullptr;
    GameObject* m_PlayAgainButton = nullptr;
    TournamentProgressScript* tournamentProgressScript = nullptr;
    SoundManager* soundManager = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Leaving the match never leaves its time stopped.
    void OnDestroy() override;

    // Deals the piles and, 0.1 s later, draws the table.
    void InitPlayers();
    void DrawCenterContaine();
    SpotCardScript* DrawCard(const std::string& userKey, const std::string& name, Widget& parent, float w, float h,
                             bool isUser, bool isFlip, Constants::CardPos pos);
    // The strips show the centre card's pictures, half in each, every second one turned round.
    void DrawLeftRightItems(Table& table1, Table& table2, const std::vector<std::string>& itemIds);
    void ReDrawCard(const std::string& userKey, const std::shared_ptr<Card>& card, bool isUser);

    // Taps.
    void HandButtonTap(GameObject& back);
    void CardOnTap(GameObject& face);
    void ItemOnTap(GameObject& picture);
    void PlayAgainButtonOnTap(GameObject& button);
    void PauseButtonOnTap(GameObject& button);
    void ResumeButtonTap(GameObject& button);
    void ExitButtonTap(GameObject& button);
    void TimerEnd(bool timedOut);

    Routine InitAnimation(float delay);
    Routine PlayZoomInZoomOut(float delay, Ref<SpotItemScript> item1, Ref<SpotItemScript> item2);
    Routine ShowCorrectCardAnimation(float delay, std::string userKey, std::shared_ptr<Card> card);
    Routine CardMoveAnimation(std::shared_ptr<Card> card, Ref<SpotCardScript> cardObject, float delay,
                              bool isLastCard);
    Routine HideLeftRightButtons(float delay);

    // The seat of a player's card; -1 for the centre card.
    int SeatOf(const SpotCardScript* card) const;

private:
    Routine DrawTable(float delay);
    Routine ShowPodium(float delay);
    Routine LoadScene(float delay, std::string sceneName);
    void PlaySound(int soundId);
    void ShowStrips(bool shown);
    void ShowExitScreen(bool shown);
    bool ReadCatalogues(int difficulty);
    std::string KeyOf(const SpotCardScript* card) const;

    // This match's players in seat order.
    std::vector<std::string> m_players;
    std::map<std::string, SpotCardScript*> m_cards;
};

}  // namespace meadow
