// Timeline of the card-spotting match, in seconds. Every wait is one of the constants below (the
// cards' own ticks, count and prompt are timed in spot_card.cpp).
//
// Opening, from the scene's start:
//   1.  0.0   the piles are dealt.
//   2.  0.1   the table: each player's name and avatar at their edge; the centre card's back with
//             a pointing hand. (kDrawTableDelay)
// From a tap on the centre card's back (tap sound):
//   3. +0.1   the hand goes; player 1's back shows, its count 0.5 s later (counting up over 1 s),
//             then 1.2 s until the next player's back: 1.7 s per player, in seat order.
//             (kOpeningDelay, kCountAfterBack, kNextPlayerAfterCount)
//   4. +0.5   after the last player, the centre card turns face up: "ARE", "YOU", "READY", 0.5 s
//             apart, each growing to three times its size. (kCentreAfterPlayers)
//   5. +2.3   after the centre card turned, every player's face fades in over 1 s; from then a
//             player may claim the turn. (kFacesAfterCentre, kFacesFadeSeconds)
// A claim, a tap on one's own face (tap sound): the strips show; the centre card pulses, and the
//   player's card; its timer bar empties in 0.05 s ticks over 2, 2.5 or 3 s (easy, medium, hard),
//   ticking while effects are on. Run out: the wrong sound, the strips hide and the player is
//   locked out for 6 s, the lock counting 5 down to 0; the others may claim at once.
// An answer, a tap on a strip picture (tap sound), from the tap:
//   wrong   the wrong sound; the strips hide; the player is locked out as above.
//   right   0.0  the shared picture zooms on both cards: to 3 times over 0.3 s, held 0.4 s, back
//                over 0.2 s. (kZoomIn, kZoomHold, kZoomOut)
//           0.8  the right sound and the player's next card; a copy of the answered card moves
//                onto the centre over 0.6 s, turning half round. On the last card the win sound,
//                the rank badge and stars, and the move 0.2 s later. (kMoveAfterRight,
//                kLastCardPause, kMoveSeconds)
//           1.4  the centre card is the answered one; new strips, hidden 0.1 s later.
//                (kRedrawAfterMove, kHideStripsAfterDraw)
//           1.6  claims are taken again. (kTapsAfterRedraw)
//           2.6  after the last-but-one finisher instead: the podium, with the win sound.
//                (kPodiumAfterLastFinisher)
// The back key or the pause button: the exit screen, and the match's time stands still.
#include "memory/match/answer_screen.h"

#include <algorithm>

#include "data/content/cards_manager.h"
#include "data/content/difficulty.h"
#include "data/content/difficulty_transform.h"
#include "data/content/transforms_manager.h"
#include "data/util/util.h"
#include "frame/back_key.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/scene_references.h"
#include "frame/settings.h"
#include "frame/sound_manager.h"
#include "memory/common/memory_sounds.h"
#include "memory/match/card_deal.h"
#include "memory/match/spot_card.h"
#include "memory/match/spot_item.h"
#include "memory/match/spot_podium.h"
#include "memory/tournament/stored_tournament.h"
#include "memory/tournament/tournament_progress.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_rotation.h"
#include "platform/ui/tween/tween_scale.h"
#include "platform/ui/widget.h"

namespace meadow {
namespace {

// --- waits
constexpr float kDrawTableDelay = 0.1f;
constexpr float kOpeningDelay = 0.1f;
constexpr float kCountAfterBack = 0.5f;
constexpr float kNextPlayerAfterCount = 1.2f;
constexpr float kCentreAfterPlayers = 0.5f;
constexpr float kFacesAfterCentre = 2.3f;
constexpr float kFacesFadeSeconds = 1;
// The zoom lasts 0.3 + 0.4 + 0.2 = 0.9 s, while the next card is drawn 0.8 s after the tap, so the
// shrink is still in its last 0.1 s at that moment. Changing one of these times shifts that
// overlap.
constexpr float kZoomIn = 0.3f;
constexpr float kZoomHold = 0.4f;
constexpr float kZoomOut = 0.2f;
constexpr float kMoveAfterRight = 0.8f;
constexpr float kLastCardPause = 0.2f;
constexpr float kMoveSeconds = 0.6f;
// Counted from the start of the move, so it has to match kMoveSeconds. A shorter wait would remove
// the moving copy before it lands; a longer one would leave it lying on the centre card.
constexpr float kRedrawAfterMove = 0.6f;
constexpr float kHideStripsAfterDraw = 0.1f;
// Must stay longer than kHideStripsAfterDraw. Otherwise a quick claim could show the strips and
// the hide still pending from the redraw would take them away from the player whose timer is
// running.
constexpr float kTapsAfterRedraw = 0.2f;
constexpr float kPodiumAfterLastFinisher = 1;
constexpr float kAnswerLeaveDelay = 0.3f;

constexpr float kZoomTo = 3;
constexpr int kZoomDepth = 100;
constexpr int kMovingDepthRaise = 100;
// A share of the centre card's own resting scale, not an absolute scale.
constexpr float kCentrePulseTo = 0.9f;
constexpr float kAnswerPulseSeconds = 0.5f;
constexpr float kHalfTurn = 180;
constexpr int kFullTurn = 360;
// A strip cell is its strip's share less this, across and down.
constexpr float kCellGap = 10;

// The object of a part a card may lack.
GameObject* ObjectOf(const Component* part) { return part ? &part->gameObject() : nullptr; }

}  // namespace

void AnswerScript::Awake() { soundManager = EnsureMemorySoundManager(gameObject().world()); }

// Without a sound manager the match runs on silently.
void AnswerScript::PlaySound(int soundId) {
    if (soundManager) soundManager->PlayAudio(soundId);
}

// Prepares the match and starts the deal. It stops early when a reference is missing, when the
// tournament is already finished, or when the level has no cards or layouts; the last case returns
// to the set-up screen.
void AnswerScript::Start() {
    if (!SceneReferencesSet(*this, "AnswerScript",
                            {{"m_TopContainer", m_TopContainer},
                             {"m_BottomContainer", m_BottomContainer},
                             {"m_CenterContainer", m_CenterContainer},
                             {"m_Left_Container", m_Left_Container},
                             {"m_Right_Container", m_Right_Container},
                             {"Left_Table", Left_Table},
                             {"Right_Table", Right_Table},
                             {"m_ShowPodiumScreen", m_ShowPodiumScreen},
                             {"podiumScript", podiumScript},
                             {"m_ExitScreen", m_ExitScreen},
                             {"m_PauseButton", m_PauseButton},
                             {"m_ResumeButton", m_ResumeButton},
                             {"m_ExitButton", m_ExitButton},
                             {"m_PlayAgainButton", m_PlayAgainButton},
                             {"tournamentProgressScript", tournamentProgressScript}}))
        return;
    Settings& settings = Settings::get();
    isTournament = settings.IsTournamentModeOn();
    // With no names chosen, the four stored player names are used, which makes it a match of four.
    if (settings.arrOfPlayers.empty())
        settings.arrOfPlayers = {settings.Player1(), settings.Player2(), settings.Player3(), settings.Player4()};
    podiunRanke.clear();
    iPodiumPos = 0;
    // Bound before the early returns below, so that pause, resume and exit also answer when only
    // the tournament panel is showing.
    BindTaps(*this, {{m_PlayAgainButton, &AnswerScript::PlayAgainButtonOnTap},
                     {m_PauseButton, &AnswerScript::PauseButtonOnTap},
                     {m_ResumeButton, &AnswerScript::ResumeButtonTap},
                     {m_ExitButton, &AnswerScript::ExitButtonTap}});

    // A tournament match needs a stored form; without one the match is a single match.
    const auto bracket = isTournament ? StoredTournament::Bracket() : std::nullopt;
    isTournament = bracket.has_value();
    if (bracket && settings.IsTournamentCompleted()) {
        // A finished tournament plays no more: its panel names the winner.
        Show(&tournamentProgressScript->gameObject(), true);
        return;
    }
    UserName.clear();
    const std::vector<std::string> names =
        bracket ? StoredTournament::PlayersOfCurrentMatch(*bracket) : settings.arrOfPlayers;
    settings.iNoUserPlayed(static_cast<int>(names.size()));
    // The tournament's level replaces the one in the settings, and has to do so before the
    // catalogues are read with that setting.
    if (bracket) settings.iDiffiCutltyLevel(bracket->Difficulty());
    if (!ReadCatalogues(settings.iDiffiCutltyLevel())) {
        log::Warning("InGameScreen: no cards or slot layouts for this level; back to the set-up");
        StartRoutine(LoadScene(kAnswerLeaveDelay, "GameModeScreen"));
        return;
    }
    // InitPlayers and the seating both take the number of players from this list, so it must be
    // filled first.
    m_players = names;
    InitPlayers();
    if (bracket && settings.IsComeFromSplash) Show(&tournamentProgressScript->gameObject(), true);
}

// Loads shuffled copies of the level's cards and slot layouts from the first entry of each
// catalogue. Level 1 is easy, 2 is medium and any other number counts as hard. It returns false if
// a catalogue is absent or empty, or if the chosen level has no cards or no layouts.
bool AnswerScript::ReadCatalogues(int difficulty) {
    const auto cards = CardsManager::AllItems();
    const auto slots = TransformsManager::AllItems();
    if (!cards || cards->empty() || !slots || slots->empty()) return false;
    Dificulty& level = *cards->front();
    DificultyTransform& layouts = *slots->front();
    const Dificulty::CardList& deck =
        difficulty == 1 ? level.EasyItems() : difficulty == 2 ? level.MediumItems() : level.HardItems();
    // Uses the same rule as the deck above, so that cards and layouts always come from the same
    // level.
    const DificultyTransform::SlotList& slotList = difficulty == 1   ? layouts.EasyItemTrans()
                                                   : difficulty == 2 ? layouts.MediumItemTrans()
                                                                     : layouts.HardItemTrans();
    listCards = Util::Shuffle(deck);
    listTransform = Util::Shuffle(slotList);
    return !listCards.empty() && !listTransform.empty();
}

// Settles the number of cards each player gets, deals the piles and schedules the table. If there
// aren't enough cards for even one each, it logs a warning and goes back to the set-up screen
// without dealing.
void AnswerScript::InitPlayers() {
    Settings& settings = Settings::get();
    const int players = static_cast<int>(m_players.size());
    const int n = CardsPerPlayer({.deck = static_cast<int>(listCards.size()),
                                  .players = players,
                                  .chosen = settings.iCardPerPlayer(),
                                  .tournament = isTournament,
                                  .oneCardEach = settings.isDebugOn()});
    if (n < 1) {
        log::Warning("InGameScreen: the deck is too small for " + std::to_string(players) + " players");
        StartRoutine(LoadScene(kAnswerLeaveDelay, "GameModeScreen"));
        return;
    }
    DicCardForUser = DealPiles(listCards, players, n);
    StartRoutine(DrawTable(kDrawTableDelay));
    // This is set well before play begins, but no claim can slip in: DrawCard leaves every
    // player's face inactive until the end of InitAnimation, and an inactive face takes no taps.
    isTouchEnable = true;
}

Routine AnswerScript::DrawTable(float delay) {
    co_await Wait(delay);
    DrawCenterContaine();
}

// Seats the players and then the centre card. One or two players get a whole edge each, three
// share the top edge between two of them, and four take half an edge each. The order of the calls
// fixes the order of listUser, and with it the order of the opening and the seat numbers on the
// podium.
void AnswerScript::DrawCenterContaine() {
    const int players = static_cast<int>(m_players.size());
    const float topW = m_TopContainer->width(), topH = m_TopContainer->height();
    const float bottomW = m_BottomContainer->width(), bottomH = m_BottomContainer->height();
    using Pos = Constants::CardPos;
    auto seat = [&](int k, Widget& area, float w, float h, bool flip, Pos pos) {
        // The check matters for a match of one, where the two-player branch also asks for seat 1.
        if (k < players) DrawCard(PileKey(k), m_players[static_cast<std::size_t>(k)], area, w, h, true, flip, pos);
    };
    if (players <= 2) {
        seat(0, *m_TopContainer, topW, topH, true, Pos::CENTER);
        seat(1, *m_BottomContainer, bottomW, bottomH, false, Pos::CENTER);
    } else if (players == 3) {
        seat(0, *m_TopContainer, topW / 2, topH, true, Pos::LEFT);
        seat(1, *m_TopContainer, topW / 2, topH, true, Pos::RIGHT);
        seat(2, *m_BottomContainer, bottomW, bottomH, false, Pos::CENTER);
    } else {
        seat(0, *m_TopContainer, topW / 2, topH, true, Pos::LEFT);
        seat(1, *m_TopContainer, topW / 2, topH, true, Pos::RIGHT);
        seat(2, *m_BottomContainer, bottomW / 2, bottomH, false, Pos::LEFT);
        seat(3, *m_BottomContainer, bottomW / 2, bottomH, false, Pos::RIGHT);
    }
    // The centre card has no name and isn't a player, so it is left out of listUser.
    DrawCard(kAnswerPile, "", *m_CenterContainer, m_CenterContainer->width(), m_CenterContainer->height(), false,
             false, Pos::CENTER);
}

// Makes the card for one pile and leaves it in its state before the opening: faces and counts
// hidden, and only the centre card's back showing, with its hand. InitAnimation reveals the rest.
// Returns null if the template gives no card.
SpotCardScript* AnswerScript::DrawCard(const std::string& userKey, const std::string& name, Widget& parent, float w,
                                       float h, bool isUser, bool isFlip, Constants::CardPos pos) {
    GameObject* made = gameObject().world().Instantiate(prfb_SpotCard, &parent.transform());
    auto* spotCard = made ? made->GetComponent<SpotCardScript>() : nullptr;
    if (!spotCard) return nullptr;
    made->SetName(userKey);
    made->transform().SetLocalPosition({});
    spotCard->prfb_SpotItem = prfb_SpotItem;
    spotCard->listTransform = listTransform;
    // Read before the card is added to listUser below, so the first player gets seat 0, the next
    // seat 1.
    spotCard->seat = static_cast<int>(listUser.size());
    // A key without a pile creates an empty one here; the card is then drawn with a null top card
    // and a count of 0.
    const CardList& pile = DicCardForUser[userKey];
    const std::shared_ptr<Card> top = pile.empty() ? nullptr : pile.front();
    spotCard->UpdateSize(name, top, w, h, isUser, static_cast<int>(pile.size()), isFlip, pos);
    m_cards[userKey] = spotCard;
    if (!isUser) {
        AnswerCard = spotCard;
        goAnsCard = made;
        // The resting scale of the centre card, kept because the claim pulse works from it and the
        // moving copy has to arrive at it.
        AnswerCardSclFrom = spotCard->sclFrom;
    } else {
        if (spotCard->sprite) Bind(spotCard->sprite->gameObject(), [this](GameObject& face) { CardOnTap(face); });
        // Both lists grow together, so one index means the same player in each. ShowPodium relies
        // on this when it turns a name into a seat.
        listUser.push_back(spotCard);
        UserName.push_back(name);
    }
    spotCard->ShowItems(top, false);
    // The strips offer the centre card's pictures, so the right answer is the one that is also on
    // the claiming player's card.
    if (!isUser && top) DrawLeftRightItems(*Left_Table, *Right_Table, top->Objects().value_or(std::vector<std::string>{}));
    spotCard->TurnFace(static_cast<float>(Random::Shared().Range(0, kFullTurn)));
    Show(spotCard->HandAnim, !isUser);
    if (spotCard->TempSpotCard) {
        spotCard->TempSpotCard->gameObject().SetActive(!isUser);
        if (!isUser) Bind(spotCard->TempSpotCard->gameObject(), [this](GameObject& back) { HandButtonTap(back); });
    }
    if (spotCard->sprite) spotCard->sprite->gameObject().SetActive(false);
    Show(spotCard->CardCountBg, false);
    return spotCard;
}

// Spreads the centre card's pictures over both strips in random order. Cells from earlier cards
// are used again with new pictures; new ones are made only when there are too few. Both tables
// must sit directly under their strip's widget.
void AnswerScript::DrawLeftRightItems(Table& table1, Table& table2, const std::vector<std::string>& itemIds) {
    const std::vector<std::string> ids = Util::Shuffle(itemIds);
    // Seven pictures give 3 on the first strip and 4 on the second. With the scene's strips of 120
    // by 580, a cell is then 120 - 10 = 110 wide and 580 / 4 - 10 = 135 high.
    const std::size_t half = ids.size() / 2;
    // Cells are sized by the fuller strip, so an odd count fits too.
    const std::size_t fuller = std::max<std::size_t>(1, std::max(half, ids.size() - half));
    auto* strip1 = table1.gameObject().parentObject()->GetComponent<Widget>();
    auto* strip2 = table2.gameObject().parentObject()->GetComponent<Widget>();
    const float cellW = std::min(strip1->width(), strip2->width()) - kCellGap;
    const float cellH = std::min(strip1->height(), strip2->height()) / static_cast<float>(fuller) - kCellGap;

    std::vector<SpotItemScript*> pictures;
    // Collected first table first, the order in which the cells were made, and leaving out those
    // already due to be destroyed.
    for (Table* table : {&table1, &table2})
        for (const auto& child : table->gameObject().children())
            if (auto* picture = child->GetComponent<SpotItemScript>(); picture && !child->destroyRequested())
                pictures.push_back(picture);
    World& world = gameObject().world();
    for (std::size_t k = 0; k < ids.size(); ++k) {
        SpotItemScript* picture = nullptr;
        if (k < pictures.size()) {
            picture = pictures[k];
        } else {
            Table& table = k < half ? table1 : table2;
            GameObject* made = world.Instantiate(prfb_SpotItem, &table.transform());
            picture = made ? made->GetComponent<SpotItemScript>() : nullptr;
            if (!picture) break;
            // Every other cell is made upside down, starting with the first. The turn belongs to
            // the cell and stays when it gets another picture.
            made->transform().SetLocalEulerAngles({0, 0, k % 2 == 0 ? kHalfTurn : 0});
            // Bound once, when the cell is made. A reused cell keeps this handler, and ItemOnTap
            // reads the current item from the cell.
            Bind(*made, [this](GameObject& tapped) { ItemOnTap(tapped); });
            pictures.push_back(picture);
        }
        // A reused cell may have been hidden as surplus for a card with fewer pictures, so it is
        // switched on again and put back to its plain place and size.
        picture->gameObject().SetActive(true);
        picture->transform().SetLocalPosition({});
        picture->transform().SetLocalScale({1, 1, 1});
        picture->UpdateTapItem(cellW, cellH, ids[k]);
    }
    // Surplus cells are hidden rather than destroyed, ready for a card with more pictures.
    for (std::size_t k = ids.size(); k < pictures.size(); ++k) pictures[k]->gameObject().SetActive(false);
    table1.Reposition();
    table2.Reposition();
    // After a right answer nothing else hides the strips, so it is this routine that closes them
    // before the next claim.
    StartRoutine(HideLeftRightButtons(kHideStripsAfterDraw));
}

Routine AnswerScript::HideLeftRightButtons(float delay) {
    co_await Wait(delay);
    ShowStrips(false);
}

void AnswerScript::ShowStrips(bool shown) {
    Show(&m_Left_Container->gameObject(), shown);
    Show(&m_Right_Container->gameObject(), shown);
}

// Puts a new top card on a card already on the table, with a new random turn. The count comes from
// the pile, so the pile must be changed before this is called. Only the centre card also renews
// the strips. An unknown key or a null card changes nothing.
void AnswerScript::ReDrawCard(const std::string& userKey, const std::shared_ptr<Card>& card, bool isUser) {
    const auto found = m_cards.find(userKey);
    if (found == m_cards.end() || !card) return;
    SpotCardScript& spotCard = *found->second;
    spotCard.UpdateCardCount(static_cast<int>(DicCardForUser[userKey].size()));
    spotCard.ShowItems(card, true);
    spotCard.TurnFace(static_cast<float>(Random::Shared().Range(0, kFullTurn)));
    if (!isUser) DrawLeftRightItems(*Left_Table, *Right_Table, card->Objects().value_or(std::vector<std::string>{}));
}

void AnswerScript::HandButtonTap(GameObject& back) {
    // The back stays visible for several seconds after the tap; without this a second tap would
    // start a second opening beside the first.
    if (auto* collider = back.GetComponent<BoxCollider>()) collider->SetEnabled(false);
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    StartRoutine(InitAnimation(kOpeningDelay));
}

Routine AnswerScript::InitAnimation(float delay) {
    co_await Wait(delay);
    Show(AnswerCard->HandAnim, false);
    for (SpotCardScript* player : listUser) {
        Show(ObjectOf(player->TempSpotCard), true);
        co_await Wait(kCountAfterBack);
        Show(player->CardCountBg, true);
        player->UpdateCardCount(static_cast<int>(DicCardForUser[KeyOf(player)].size()));
        co_await Wait(kNextPlayerAfterCount);
    }
    co_await Wait(kCentreAfterPlayers);
    Show(ObjectOf(AnswerCard->TempSpotCard), false);
    Show(ObjectOf(AnswerCard->sprite), true);
    // Runs on the card and isn't awaited, so the wait below is counted from the moment the centre
    // card turns, not from the end of the prompt.
    AnswerCard->StartRoutine(AnswerCard->AreYouReadyAnim());
    co_await Wait(kFacesAfterCentre);
    for (SpotCardScript* player : listUser) {
        Show(ObjectOf(player->TempSpotCard), false);
        if (!player->sprite) continue;
        GameObject& face = player->sprite->gameObject();
        face.SetActive(true);
        // Made transparent before the fade starts, or the face would show at full strength first.
        // The object is already active, so it can be tapped while it fades in.
        player->sprite->SetAlpha(0);
        TweenAlpha::Begin(face, kFacesFadeSeconds, 1)->method = Tweener::Method::EaseInOut;
    }
}

// Finds a pile's key by searching the cards for this pointer, and gives an empty string if it
// isn't there. The callers pass players' cards, which DrawCard has stored under their key.
std::string AnswerScript::KeyOf(const SpotCardScript* card) const {
    for (const auto& [key, shown] : m_cards)
        if (shown == card) return key;
    return {};
}

// The centre card, or any other card that isn't a player's, gives -1.
int AnswerScript::SeatOf(const SpotCardScript* card) const {
    const auto at = std::find(listUser.begin(), listUser.end(), card);
    return at == listUser.end() ? -1 : static_cast<int>(at - listUser.begin());
}

// A player claims the turn by tapping their own face. The claim is refused while claims are
// closed, while that player is locked out, or while any player's timer runs. A locked player still
// hears the tap sound, since it comes before that check.
void AnswerScript::CardOnTap(GameObject& face) {
    if (!isTouchEnable) return;
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    auto* player = face.GetComponentInParent<SpotCardScript>();
    if (!player || player->isBlock) return;
    for (const SpotCardScript* other : listUser)
        if (other->timerRunning()) return;
    // Closes claims for everybody. They open again when the timer runs out, after a wrong answer,
    // or once a right card has reached the centre.
    isTouchEnable = false;
    ShowStrips(true);
    if (AnswerCard && AnswerCard->m_Card) {
        auto* pulse = TweenScale::Begin(*AnswerCard->m_Card, kAnswerPulseSeconds,
                                        {AnswerCardSclFrom * kCentrePulseTo, AnswerCardSclFrom * kCentrePulseTo, 1});
        // Ping-pong has no end of its own, so each way out of a turn calls ResetScale to bring the
        // card back to its resting size.
        pulse->style = Tweener::Style::PingPong;
    }
    // From here the strips answer for this player: ItemOnTap does nothing but play its sound while
    // no player is selected.
    selectedUser = player;
    player->CardOnTapAction([this](bool timedOut) { TimerEnd(timedOut); });
}

// Ends a turn that ran out of time and gives the claim back to the others. Unlike a wrong answer
// in ItemOnTap, it doesn't set the lock itself. The flag it is passed makes no difference.
void AnswerScript::TimerEnd(bool /*timedOut*/) {
    PlaySound(SoundManager::INCORRECT_SOUND);
    if (AnswerCard) AnswerCard->ResetScale();
    ShowStrips(false);
    selectedUser = nullptr;
    isTouchEnable = true;
}

// Judges the picture tapped by the player whose turn it is. A wrong one ends the turn at once; a
// right one hands over to ShowCorrectCardAnimation, and claims stay closed until the card has
// moved.
void AnswerScript::ItemOnTap(GameObject& picture) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    // Between turns (while a right card moves, say) the strips answer nothing.
    SpotCardScript* player = selectedUser;
    auto* tapped = picture.GetComponent<SpotItemScript>();
    if (!player || !tapped) return;
    if (player->timerRunning()) player->CardOnTapAction(nullptr);
    const bool correct = player->Shows(tapped->itemId);
    if (correct && bPlayCardAnim && AnswerCard)
        StartRoutine(PlayZoomInZoomOut(0, player->ItemFor(tapped->itemId), AnswerCard->ItemFor(tapped->itemId)));
    if (AnswerCard) AnswerCard->ResetScale();
    if (correct) {
        const std::string key = KeyOf(player);
        const CardList& pile = DicCardForUser[key];
        StartRoutine(ShowCorrectCardAnimation(bPlayCardAnim ? kMoveAfterRight : 0, key, pile.front()));
        player->isBlock = false;
        player->_Callback = nullptr;
        // Cleared at once, so that a second tap on a strip that is still showing can't count the
        // same card twice.
        selectedUser = nullptr;
        return;
    }
    PlaySound(SoundManager::INCORRECT_SOUND);
    // Only this player is locked; claims open again below, so the others needn't wait for the lock
    // to end.
    player->SetBlock();
    ShowStrips(false);
    selectedUser = nullptr;
    isTouchEnable = true;
}

// Brings the shared picture to the middle of each card at three times its scale, then returns it
// to where it was. A picture that wasn't found is passed over, so the other still zooms.
Routine AnswerScript::PlayZoomInZoomOut(float delay, Ref<SpotItemScript> item1, Ref<SpotItemScript> item2) {
    if (delay > 0) co_await Wait(delay);
    struct Held {
        Ref<SpotItemScript> item;
        int depth;
        Vec3 scale, position;
    };
    std::vector<Held> held;
    for (const Ref<SpotItemScript>& item : {item1, item2}) {
        if (!item) continue;
        Transform& t = item->transform();
        // Depth, scale and position are noted before the tweens change them, as they differ from
        // picture to picture.
        held.push_back({item, item->depth(), t.localScale(), t.localPosition()});
        item->SetDepth(kZoomDepth);
        TweenScale::Begin(item->gameObject(), kZoomIn, {kZoomTo, kZoomTo, 1})->method = Tweener::Method::EaseInOut;
        TweenPosition::Begin(item->gameObject(), kZoomIn, Vec3{})->method = Tweener::Method::EaseInOut;
    }
    co_await Wait(kZoomIn + kZoomHold);
    for (const Held& h : held) {
        // The picture may have gone during the wait, so each reference is tested again before it
        // is used.
        if (!h.item) continue;
        TweenScale::Begin(h.item->gameObject(), kZoomOut, h.scale)->method = Tweener::Method::EaseInOut;
        TweenPosition::Begin(h.item->gameObject(), kZoomOut, h.position)->method = Tweener::Method::EaseInOut;
    }
    co_await Wait(kZoomOut);
    // The depth goes back only after the shrink, so the large picture doesn't slip behind its
    // neighbours on the way.
    for (const Held& h : held)
        if (h.item) h.item->SetDepth(h.depth);
}

// Moves the answered card from the player's pile to the centre and starts its flight. Key and card
// are taken by value because the routine outlives the call that started it; the shared pointer
// also keeps the card alive once it has left the pile.
Routine AnswerScript::ShowCorrectCardAnimation(float delay, std::string userKey, std::shared_ptr<Card> card) {
    if (delay > 0) co_await Wait(delay);
    CardList& pile = DicCardForUser[userKey];
    // Both piles are brought up to date before anything is redrawn. A player with three cards now
    // has two, and ReDrawCard shows 2; the centre pile is always just the answered card.
    DicCardForUser[kAnswerPile] = {card};
    if (!pile.empty()) pile.erase(pile.begin());
    const Ref<SpotCardScript> player = m_cards[userKey];
    // After the last card there is no next one to draw, so the player's card isn't redrawn and the
    // move starts a little later, about 1.0 s after the tap.
    if (pile.empty()) {
        PlaySound(SoundManager::WINNING_SOUND);
        if (bPlayCardAnim) co_await Wait(kLastCardPause);
        co_await CardMoveAnimation(card, player, 0, true);
    } else {
        PlaySound(SoundManager::CORRECT_SOUND);
        ReDrawCard(userKey, pile.front(), true);
        co_await CardMoveAnimation(card, player, 0, false);
    }
}

// Flies a temporary copy to the centre, so the player's own card can already show its next face.
// When it lands, the real centre card takes over, the copy is destroyed, and either claims open
// again or the podium follows.
Routine AnswerScript::CardMoveAnimation(std::shared_ptr<Card> card, Ref<SpotCardScript> cardObject, float delay,
                                        bool isLastCard) {
    if (delay > 0) co_await Wait(delay);
    if (!cardObject || !cardObject->m_Card) co_return;
    World& world = gameObject().world();
    GameObject* made = world.Instantiate(prfb_SpotCard, &m_CenterContainer->transform());
    auto* copy = made ? made->GetComponent<SpotCardScript>() : nullptr;
    if (copy && copy->m_Card) {
        made->SetName("MovingCard");
        copy->prfb_SpotItem = prfb_SpotItem;
        copy->listTransform = listTransform;
        // Sized as the player's card, so it leaves from where that card lies.
        const float side = cardObject->sclFrom * SpotCardScript::kFaceSize;
        copy->UpdateSize("", card, side, side + SpotCardScript::kNameBand, false, 0, false, Constants::CardPos::CENTER);
        copy->ShowItems(card, false);
        Show(copy->HandAnim, false);
        Show(ObjectOf(copy->TempSpotCard), false);
        if (cardObject->sprite) copy->TurnFace(cardObject->sprite->transform().localEulerAngles().z);
        // The copy crosses the table in front of everything, so its face must not catch taps on
        // the way.
        if (copy->boxCollider) copy->boxCollider->SetEnabled(false);
        copy->UpdateDepthBy(kMovingDepthRaise);
        GameObject& moving = *copy->m_Card;
        // A world position, because the copy hangs under the centre container and the player's
        // card under another one. The tween below then runs to the local origin, the middle of the
        // centre container.
        moving.transform().SetPosition(cardObject->m_Card->transform().position());
        // It lands on the centre card, at its size.
        TweenPosition::Begin(moving, kMoveSeconds, Vec3{});
        TweenRotation::Begin(moving, kMoveSeconds, {0, 0, kHalfTurn});
        TweenScale::Begin(moving, kMoveSeconds, {AnswerCardSclFrom, AnswerCardSclFrom, 1});
    }
    if (isLastCard) {
        // Places count from 0, so the first finisher gets 0, and the counter goes up only
        // afterwards. The name joins the ranking in the same step, which keeps the list in
        // finishing order.
        cardObject->FinishedAllcards(iPodiumPos);
        podiunRanke.push_back(cardObject->PlayerName);
        ++iPodiumPos;
    }
    co_await Wait(kRedrawAfterMove);
    // The centre card is redrawn before the copy on top of it is removed, so the old centre card
    // never shows through in between.
    ReDrawCard(kAnswerPile, card, false);
    if (made) world.Destroy(made);
    co_await Wait(kTapsAfterRedraw);
    // The match ends when a single player still has cards: with four players after the third
    // finisher, with two after the first.
    if (iPodiumPos >= static_cast<int>(listUser.size()) - 1) {
        isTouchEnable = false;
        StartRoutine(ShowPodium(kPodiumAfterLastFinisher));
    } else {
        isTouchEnable = true;
    }
}

// Completes the ranking and shows it. Players who haven't finished are added in seat order. If B
// and then C finish among A, B and C, the result is B, C, A. Players are matched by name, so two
// equal names would count as one.
Routine AnswerScript::ShowPodium(float delay) {
    co_await Wait(delay);
    for (const std::string& name : UserName)
        if (std::find(podiunRanke.begin(), podiunRanke.end(), name) == podiunRanke.end()) podiunRanke.push_back(name);
    // The ranking is complete by now, so the tournament records everyone's place, including the
    // last player's.
    if (isTournament)
        if (const auto bracket = StoredTournament::Bracket()) StoredTournament::RecordFinishedMatch(*bracket, podiunRanke);
    std::vector<SpotPodiumScript::Place> places;
    for (const std::string& name : podiunRanke) {
        const auto at = std::find(UserName.begin(), UserName.end(), name);
        // The seat is the name's index in seating order; a name that isn't found falls back to
        // seat 0.
        const int seat = at == UserName.end() ? 0 : static_cast<int>(at - UserName.begin());
        places.push_back({name, seat});
    }
    podiumScript->SetPlaces(places, isTournament);
    Show(m_ShowPodiumScreen, true);
}

// Leads to the set-up screen for a new choice rather than dealing again here.
void AnswerScript::PlayAgainButtonOnTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    StartRoutine(LoadScene(kAnswerLeaveDelay, "GameModeScreen"));
}

// Opening the exit screen stops the world's time and closing it starts it again. Both changes are
// kept together here, so the screen and the clock can't disagree.
void AnswerScript::ShowExitScreen(bool shown) {
    Show(m_ExitScreen, shown);
    gameObject().world().time().SetTimeScale(shown ? 0 : 1);
}

void AnswerScript::PauseButtonOnTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    ShowExitScreen(true);
}

void AnswerScript::ResumeButtonTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    ShowExitScreen(false);
}

void AnswerScript::ExitButtonTap(GameObject&) {
    PlaySound(SoundManager::BOTTON_TAP_SOUND);
    // Time has to run again before leaving, because the scene change comes after a timed delay.
    ShowExitScreen(false);
    StartRoutine(LoadScene(kAnswerLeaveDelay, "GameModeScreen"));
}

Routine AnswerScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

// The back key closes the exit screen if it is open and otherwise opens it, just as the pause and
// resume buttons do but without the tap sound.
void AnswerScript::Update() {
    HandleBackKey(gameObject().world(), {{m_ExitScreen, [this] { ShowExitScreen(false); }}},
                  [this] { ShowExitScreen(true); });
}

// The time scale belongs to the world and would outlast this screen. If the screen goes while
// paused, whatever comes next would otherwise stand still.
void AnswerScript::OnDestroy() { gameObject().world().time().SetTimeScale(1); }

}  // namespace meadow
