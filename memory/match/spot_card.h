#pragma once
// One card on the match's table: a player's pile (its top card face up, with the player's name
// and avatar, the cards left, the turn timer, the lock-out and at the end the rank), or the centre
// card with its back, the pointing hand and the "ARE YOU READY" prompt. The card's parts sit on
// `m_Card`, the part scaled to the card's size; the object itself is the layout rectangle in its
// area and is named by its pile key.
//
// Timers tick every kTick seconds and count whole ticks, so each reaches 0 on its last tick.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/constants.h"
#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/physics/collider.h"

namespace meadow {

class AudioSource;
class Card;
class Label;
class PCTransform;
class SpotItemScript;
class Sprite;
class Widget;

class SpotCardScript : public Component {
public:
    static constexpr float kTick = 0.05f;
    static constexpr float MAX_BLOCK_TIMER = 6;
    static constexpr float kFaceSize = 450;

    std::shared_ptr<Card> card;
    std::vector<SpotItemScript*> listItem;
    bool isUser = false;
    std::string PlayerName;
    // The player's seat (0 first): a player with no avatar of their own shows the seat's.
    int seat = 0;

    // Set in the scene (the card template).
    GameObject* m_Card = nullptr;
    Label* lbl_Name = nullptr;
    Sprite* avatar = nullptr;
    Sprite* sprite = nullptr;        // the face; a player's tap target
    Sprite* TempSpotCard = nullptr;  // the back
    GameObject* HandAnim = nullptr;
    BoxCollider* boxCollider = nullptr;  // the face's
    Widget* widget = nullptr;            // the layout rectangle, on this object
    GameObject* m_NameBg = nullptr;
    GameObject* CardCountBg = nullptr;
    Label* lbl_CardCount = nullptr;
    GameObject* m_TimerBar = nullptr;  // the bar's group
    Sprite* TimerBar = nullptr;        // its fill
    AudioSource* TimerSounObj = nullptr;
    GameObject* m_LockiCon = nullptr;
    Label* lbl_BlockTimer = nullptr;
    Sprite* PodiumRank = nullptr;
    Label* lbl_AreYouReady = nullptr;
    Template prfb_SpotItem;
    // The slot layouts of the match, slot i for the card's item i.
    std::vector<std::shared_ptr<PCTransform>> listTransform;

    std::array<std::string, 3> arrPodiumRankImage{"Podium_Frist", "Podium_Second", "Podium_Third"};
    std::array<std::string, 3> strReady{"ARE", "YOU", "READY"};
    int i = 0;

    // Turn timer.
    bool isTimerActive = false;
    float fActionTimer = 0;
    float MAX_TIMER = 3;
    std::function<void(bool)> _Callback;
    // Lock-out.
    bool isBlock = false;
    float fBlockTimer = 0;
    float sclFrom = 1;

    // Keeps where the template put the parts a flipped card turns round.
    void Awake() override;
    // The turn's length by the difficulty: 2 s easy, 2.5 s medium, 3 s hard.
    void Start() override;

    // Shows `card` as the pile's top card, `count` cards in the pile, sized for an area of w x h:
    // the face is min(w, h - kNameBand) across. A player's card takes its half (LEFT, RIGHT) or
    // the whole area (CENTER); a flipped one (the far edge) turns its name, count, timer and rank
    // to face the players across the table.
    void UpdateSize(const std::string& name, std::shared_ptr<Card> topCard, float w, float h, bool bUser, int count,
                    bool isFlip, Constants::CardPos pos);
    // A new picture on the face.
    SpotItemScript* AddItem();
    // The face shows `topCard`: picture i by slot i (turned by the slot unless redrawing).
    void ShowItems(const std::shared_ptr<Card>& topCard, bool isReDraw);
    // Counts to `count` over a second.
    void UpdateCardCount(int count);
    // Starts the turn timer (the callback hears true when it runs out), or stops a running one.
    void CardOnTapAction(std::function<void(bool)> callback);
    void UpdateTimer();
    // Six seconds in which the player cannot claim a turn; the lock shows 5 down to 0.
    void SetBlock();
    void UpdateBlockTimer();
    // The player has no cards left: the rank badge of place `iRankPos` (0 first), the closed face
    // and a burst of stars.
    void FinishedAllcards(int iRankPos);
    void UpdateDepthBy(int depth);
    void ParticalEffect();
    // "ARE", "YOU", "READY" on the face, each growing for half a second.
    Routine AreYouReadyAnim();

    // Pulses the card to 0.9 of its size and back until ResetScale.
    void Pulse();
    void ResetScale();
    bool timerRunning() const { return isTimerActive; }
    // Turns the face (and its pictures) to `degrees`.
    void TurnFace(float degrees);
    // The picture of `itemId` on the face; nullptr when the card has none.
    SpotItemScript* ItemFor(const std::string& itemId) const;
    bool Shows(const std::string& itemId) const;

    // The strip of the card towards its player that holds the name and timer, in UI units.
    static constexpr float kNameBand = 50;

private:
    void StopTimer();
    void ShowBlockSeconds(int ticksLeft);

    Vec3 m_countAt{}, m_timerAt{}, m_nameAt{};
    std::size_t m_itemsPlaced = 0;
    int m_timerTicks = 0;
    int m_maxTimerTicks = 0;
    int m_blockTicks = 0;
};

}  // namespace meadow
