// Timeline of the picture-card game, in seconds. Every wait is one of the constants below (the
// cards' own animations are timed in picture_card.cpp).
//
// Opening
//   1.  +1 frame  "slow_Find Correct object".
// A question (DisplayCard), from the deal:
//   1.  0.0   the count ("1/3"); 3, 4 or 6 cards dealt face down in 3, 2 or 3 columns, and the big
//             card face down; each small card counts down 3, 2, 1, 0 at 0.6 s steps, blank at 2.4.
//   2.  0.5   the small cards turn face up, until 1.5.
//   3.  3.0   taps on (one frame later).
//   4.  3.3   the small cards turn face down, until 4.3.
//   5.  5.0   the big card turns face up, saying its word at 5.5.
// A tap on a face-down card, from the tap (taps off at once, so other fingers' taps of the same
// frame are not judged; a face-up card only says its word again):
//   the card turns face up at once and says its word at 0.5.
//   right  1.0   it grows to 1.6 over the other cards; 1.5 "CheerUp", back to its size;
//          2.5   every card spins away, gone at 3.0;
//          4.2   the next question deals one size up; after the third question, the result at 3.0.
//   wrong  the question's star loses half (twice at most); taps back at 1.5 and a frame.
// Pause (button, or the back key once taps are on): game time stops, so every wait above stands
// still; what was already moving finishes.
#include "alphabet/games/card_screen.h"

#include <algorithm>
#include <numeric>

#include "alphabet/games/picture_card.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/util/util.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/controller_helpers.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/tween/tween_rotation.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// --- waits
constexpr float kSmallCardsOpen = 0.5f;
constexpr float kSmallCardsClose = 3.3f;
constexpr float kBigCardOpens = 5;
constexpr float kTapsAfterDeal = 3;
constexpr float kTapsAfterWrongCard = 1.5f;
constexpr float kCelebrateAfterTap = 1;
constexpr float kClearAfterTap = 2.5f;
constexpr float kNextQuestionAfterTap = 4.2f;
constexpr float kResultAfterTap = 3;
constexpr float kClearSeconds = 0.5f;
constexpr float kCardToMenuDelay = 0.1f;

// Columns and card widths (as a share of the small-card area) by the question's card count.
struct Deal {
    int columns;
    float widthShare;
};
Deal DealFor(int cards) {
    if (cards <= 3) return {3, 3};
    if (cards == 4) return {2, 4.5f};
    return {3, 4.5f};
}

// Cards stand a little apart in their cells.
constexpr int kCardGap = 16;
constexpr int kBigCardMargin = 40;
constexpr float kStarCost = 0.5f;
constexpr Vec3 kGone{0, 0, 1};
// Half a turn about the screen axis, one way for the big card and the other for the small ones.
constexpr float kHalfTurn = 180;

constexpr const char* kCardTap = "Sounds/onec/ButtonTap";
constexpr const char* kCardWordClips = "Sounds/onec/a_z words/";

void SetTimeScale(World& world, float scale) { world.time().SetTimeScale(scale); }

}  // namespace

void CardSceneScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void CardSceneScript::Start() {
    World& world = gameObject().world();
    Show(m_StarsWidget, false);
    StartRoutine(OpeningSound());
    spellList.clear();
    arrQus.clear();
    if (const auto words = SpellAlphabetManager::AllItems()) spellList.assign(words->begin(), words->end());
    for (const auto& word : spellList) arrQus.push_back(word->WordClipName().value_or(""));
    Settings::get().isPauseScreenOpen = false;
    BindTap(m_PauseButton, &CardSceneScript::PauseButtonOnTap);
    BindTap(m_ResumeButton, &CardSceneScript::ResumeButtonTap);
    BindTap(m_ExitButton, &CardSceneScript::ExitButtonTap);
    BindTap(m_OkButton, &CardSceneScript::OkButtonOnTap);
    loop_BG_Sound_Manager = FindLoopBGSoundManager(world);
    iCurrentQusCount = 0;
    fMaxStarValues = 3;
    isTouchEnable = false;
    if (m_BackGround) m_BackGround->shader = m_UnlitTransparentColored;
    if (arrQus.empty()) {
        log::Warning("CardMiniScene: the spell catalogue has no word to deal");
        StartRoutine(LoadScene(kCardToMenuDelay, "ModeScene"));
        return;
    }
    DisplayCard();
}

void CardSceneScript::BindTap(GameObject* button, void (CardSceneScript::*handler)()) {
    if (button) Bind(*button, [this, handler](GameObject&) { (this->*handler)(); });
}

Routine CardSceneScript::OpeningSound() {
    co_await NextFrame();
    PlaySoundClipFromResource("Sounds/onec/slow_Find Correct object");
}

void CardSceneScript::IncQusCount() {
    ++iCurrentQusCount;
    if (m_lbl_QusCount) m_lbl_QusCount->SetText(std::to_string(iCurrentQusCount) + "/" + std::to_string(MAX_QUS_OUNT));
}

void CardSceneScript::DisplayCard() {
    IncQusCount();
    std::vector<int> all(arrQus.size());
    std::iota(all.begin(), all.end(), 0);
    arrQusIndex = Util::Shuffle(all);
    if (!m_SmallCardTable || !m_SmallCardWidget) return;

    // A catalogue with fewer words than cards deals the words it has.
    const int n = std::min(MAX_SMALL_CARD_COUNT, static_cast<int>(arrQus.size()));
    const Deal deal = DealFor(MAX_SMALL_CARD_COUNT);
    m_SmallCardTable->columns = deal.columns;
    const int c = static_cast<int>(m_SmallCardWidget->width() / deal.widthShare);
    World& world = gameObject().world();
    for (int j = 0; j < n; ++j) {
        GameObject* cardObject = world.Instantiate(m_CardPrefab, &m_SmallCardTable->transform());
        auto* card = cardObject ? cardObject->GetComponent<CardPrefabScript>() : nullptr;
        if (!card) break;
        cardObject->SetName("100" + std::to_string(j));
        cardObject->transform().SetLocalPosition({});
        cardObject->transform().SetLocalScale({1, 1, 1});
        if (card->m_Card)
            Bind(card->m_Card->gameObject(), [this](GameObject& body) { CardOnTap(body); });
        card->ShowCloseCard(c - kCardGap, 0, arrQus[static_cast<std::size_t>(arrQusIndex[static_cast<std::size_t>(j)])]);
        card->StartRoutine(card->PlayCardOpenAnim(kSmallCardsOpen, false));
        card->StartRoutine(card->PlayCardCloseAnim(kSmallCardsClose));
    }
    m_SmallCardTable->Reposition();
    DisplayAnsCard();
}

void CardSceneScript::DisplayAnsCard() {
    int dealt = 0;
    if (m_SmallCardTable)
        for (const auto& card : m_SmallCardTable->gameObject().children()) dealt += card->destroyRequested() ? 0 : 1;
    go_BigCard = nullptr;
    if (m_BigCardTable && m_BigCardWidget && dealt > 0) {
        GameObject* cardObject = gameObject().world().Instantiate(m_CardPrefab, &m_BigCardTable->transform());
        if (auto* card = cardObject ? cardObject->GetComponent<CardPrefabScript>() : nullptr) {
            go_BigCard = cardObject;
            cardObject->SetName("BigCard");
            cardObject->transform().SetLocalPosition({});
            cardObject->transform().SetLocalScale({1, 1, 1});
            const auto k = static_cast<std::size_t>(Random::Shared().Range(0, dealt));
            const std::string word = arrQus[static_cast<std::size_t>(arrQusIndex[k])];
            card->ShowCloseCard(static_cast<int>(m_BigCardWidget->width()) - kBigCardMargin, 0, word);
            card->StartRoutine(card->PlayCardOpenAnim(kBigCardOpens, true));
        }
        m_BigCardTable->Reposition();
    }
    StartRoutine(SetTouchEnable(kTapsAfterDeal, true));
}

CardPrefabScript* CardSceneScript::BigCard() const {
    return go_BigCard ? go_BigCard->GetComponent<CardPrefabScript>() : nullptr;
}

Routine CardSceneScript::SetTouchEnable(float delay, bool value) {
    if (delay > 0) co_await Wait(delay);
    // Taps go off at once, so the first of several fingers tapping in one frame is the only one
    // judged; they come back a frame after the wait.
    if (value) co_await NextFrame();
    isTouchEnable = value;
}

void CardSceneScript::CardOnTap(GameObject& cardBody) {
    if (!isTouchEnable) return;
    auto* card = cardBody.GetComponentInParent<CardPrefabScript>();
    if (!card) return;
    if (card->isOpen) {
        PlaySoundClipFromResource(kCardWordClips + card->strObjectname);
        return;
    }
    StartRoutine(SetTouchEnable(0, false));
    card->StartRoutine(card->PlayCardOpenAnim(0, true));
    const CardPrefabScript* big = BigCard();
    if (big && card->strObjectname == big->strObjectname) {
        card->StartRoutine(card->PlayCardCorrectAnim(kCelebrateAfterTap));
        StartRoutine(DeletObject(kClearAfterTap));
        if (iCurrentQusCount < MAX_QUS_OUNT)
            StartRoutine(NextQusGenrating(kNextQuestionAfterTap));
        else
            StartRoutine(ExitButtonOnTap(kResultAfterTap));
        return;
    }
    const int question = iCurrentQusCount - 1;
    if (question >= 0 && question < static_cast<int>(arrStarts.size())) {
        if (Sprite* star = arrStarts[static_cast<std::size_t>(question)]) {
            if (star->fillAmount() > 0) fMaxStarValues -= kStarCost;
            star->SetFillAmount(std::max(0.0f, star->fillAmount() - kStarCost));
        }
    }
    StartRoutine(SetTouchEnable(kTapsAfterWrongCard, true));
}

Routine CardSceneScript::NextQusGenrating(float delay) {
    co_await Wait(delay);
    if (MAX_SMALL_CARD_COUNT == 3)
        MAX_SMALL_CARD_COUNT = 4;
    else if (MAX_SMALL_CARD_COUNT == 4)
        MAX_SMALL_CARD_COUNT = 6;
    DisplayCard();
}

Routine CardSceneScript::DeletObject(float delay) {
    co_await Wait(delay);
    World& world = gameObject().world();
    const std::pair<Table*, float> tables[] = {{m_BigCardTable, kHalfTurn}, {m_SmallCardTable, -kHalfTurn}};
    for (const auto& [table, turn] : tables) {
        if (!table) continue;
        for (const auto& child : table->gameObject().children()) {
            if (child->destroyRequested()) continue;
            TweenScale::Begin(*child, kClearSeconds, kGone)->method = Tweener::Method::EaseInOut;
            TweenRotation::Begin(*child, kClearSeconds, {0, 0, turn})->method = Tweener::Method::EaseInOut;
            world.Destroy(child.get(), kClearSeconds);
        }
    }
}

Routine CardSceneScript::ExitButtonOnTap(float delay) {
    co_await Wait(delay);
    Show(m_GameOverScreen, true);
    float left = fMaxStarValues;
    for (Sprite* star : arrDoneStarts) {
        if (!star || left <= 0) break;
        const float fill = std::min(left, 1.0f);
        star->SetFillAmount(fill);
        left -= fill;
    }
}

void CardSceneScript::ShowPauseScreen() {
    Show(m_ExitScreen, true);
    SetTimeScale(gameObject().world(), 0);
}

void CardSceneScript::HidePauseScreen() {
    Show(m_ExitScreen, false);
    SetTimeScale(gameObject().world(), 1);
}

void CardSceneScript::PauseButtonOnTap() {
    PlaySoundClipFromResource(kCardTap);
    ShowPauseScreen();
}

void CardSceneScript::ResumeButtonTap() {
    PlaySoundClipFromResource(kCardTap);
    HidePauseScreen();
    Settings::get().isPauseScreenOpen = false;
}

void CardSceneScript::ExitButtonTap() {
    PlaySoundClipFromResource(kCardTap);
    SetTimeScale(gameObject().world(), 1);
    StartRoutine(LoadScene(kCardToMenuDelay, "ModeScene"));
}

void CardSceneScript::OkButtonOnTap() {
    PlaySoundClipFromResource(kCardTap);
    StartRoutine(LoadScene(kCardToMenuDelay, "ModeScene"));
}

Routine CardSceneScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void CardSceneScript::OnDestroy() { SetTimeScale(gameObject().world(), 1); }

// The back key's pause stops time as the pause button's does, or the big card would turn and
// speak behind the pause screen.
void CardSceneScript::Update() {
    HandleBackKey(gameObject().world(),
                  {{m_GameOverScreen, [this] { OkButtonOnTap(); }}, {m_ExitScreen, [this] { HidePauseScreen(); }}},
                  [this] {
                      if (isTouchEnable) ShowPauseScreen();
                  });
}

}  // namespace meadow
