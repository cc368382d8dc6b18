// Timeline of the spell screen, in seconds. Every wait is one of the constants below.
//
// Opening
//   1.  +1 frame  "spell_five_words".
// A word (ReDrawAlphabet), from the start of its presentation:
//   1.  0.0   back button, answer row and tray hidden; the picture, small and transparent, waits
//             at the right edge of the screen.
//   2.  0.1   the count ("1/5"); "CorrectAnswer" (not before the first word); the picture fades in
//             and grows to 2.5 at the centre over 1 s.
//   3.  1.6   it settles at 2 at (0, 100) over 1 s.
//   4.  2.7   (2.1 after the first word) the word is said; the answer row opens, L x 86 wide; one
//             speaker button per letter fades in, 0.2 s apart.
//   5.  4.2   (3.6) the tray of tiles; taps on, back button shown.
// A full answer row, from the tap that filled it (tile taps wait for the outcome):
//   wrong  0.5   the tiles go back to the tray, silently. From the third wrong row of a word the
//                tray tile that belongs next pulses, and its letter is said when the row empties.
//   right (CorrectAnswerAnim)
//   1.  0.5   tiles and speakers gone.
//   2.  0.51  "Spell_Done"; the picture grows back to 2.5 at the centre over 1 s.
//   3.  1.51  the celebration row, tiles at 0.85.
//   4.  1.81  letter by letter, every 0.65 s: "a_z/" + the lower-case letter, its tile pops to 1.05.
//   5.  then  the word; 2.2 s later the row goes, the picture leaves to the left over 1 s, fading,
//             with "CorrectAnswer".
//   6.  +1.0  the next word; after the fifth, the game-over screen (continue: five more words).
#include "alphabet/letters/spell_screen.h"

#include <numeric>

#include "alphabet/letters/drag_drop_item.h"
#include "data/content/spell_alphabet_manager.h"
#include "data/util/util.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/controller_helpers.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// --- waits
constexpr float kBeforeEntry = 0.1f;
// The growth to the centre (1 s) and a moment there.
constexpr float kAtCentre = 0.1f + 1 + 0.4f;
// From the start of the presentation this gives 0.1 + 1.5 + 1.1 = 2.7 s until the first word is
// said, just after the picture's 1 s move has ended.
constexpr float kSettleFirstWord = 1.1f;
// Shorter than kMoveSeconds, so from the second word on the word is said while the picture is
// still settling: 0.1 + 1.5 + 0.5 = 2.1 s.
constexpr float kSettleLaterWord = 0.5f;
constexpr float kTilesAfterWord = 1.5f;
constexpr float kOutcomeDelay = 0.5f;
constexpr float kAfterClearing = 0.01f;
// As long as kMoveSeconds, so the celebration tiles appear only when the picture has reached the
// centre.
constexpr float kRegrow = 1;
constexpr float kBeforeLetters = 0.3f;
constexpr float kLetterStep = 0.65f;
constexpr float kAfterWord = 2.2f;
// Matches the 1 s exit tweens. A shorter wait would let ReDrawAlphabet jump the picture back to
// the right edge before it had left.
constexpr float kExit = 1;
constexpr float kSpellToMenuDelay = 0.1f;

// --- tweens
constexpr float kMoveSeconds = 1;
constexpr float kFadeSeconds = 1;
// Speaker i starts to fade in after i * 0.2 s. In a five-letter word the last one starts at 0.8 s
// and is done at 1.1 s, before the tray opens at 1.5 s.
constexpr float kSpeakerFadeStep = 0.2f;
constexpr float kSpeakerFadeSeconds = 0.3f;
constexpr Vec3 kSmall{0.1f, 0.1f, 1};
constexpr Vec3 kLarge{2.5f, 2.5f, 2.5f};
constexpr Vec3 kSettled{2, 2, 2};
constexpr Vec3 kCentre{0, 0, 1};
constexpr Vec3 kSettledAt{0, 100, 1};
constexpr float kCelebrationScale = 0.85f;
constexpr float kCelebrationPop = 1.05f;

// Answer slots: a tile of 80 and 3 on each side.
constexpr float kSlotWidth = 86;
// A lower bound, not a cap: a longer word still gets all its letters as tiles, just no extra ones.
constexpr int kTilesInTray = 10;

constexpr const char* kSpellTap = "Sounds/onec/ButtonTap";
constexpr const char* kSpellLetterClips = "Sounds/onec/a_z/";
constexpr const char* kSpellWordClips = "Sounds/onec/a_z words/";
constexpr const char* kCorrectAnswer = "Sounds/onec/CorrectAnswer";

// Gives 26 one-character strings, counting up from `first`.
std::vector<std::string> Letters(char first) {
    std::vector<std::string> letters;
    for (char c = first; c < first + 26; ++c) letters.emplace_back(1, c);
    return letters;
}

// Expects text that is already upper case. Empty text and text of several characters fail the size
// test before upper[0] is read.
bool IsLetter(const std::string& upper) { return upper.size() == 1 && upper[0] >= 'A' && upper[0] <= 'Z'; }

// The parent of the picture is what gets moved and scaled, while fades go to the picture itself.
// Null without a picture, so callers check the result.
GameObject* FrameOf(Sprite* picture) { return picture ? picture->gameObject().parentObject() : nullptr; }

void Ease(Tweener* tween, Tweener::Method method) { tween->method = method; }

}  // namespace

SpellScreenScript::SpellScreenScript() : arrayExtraChar(Letters('a')), arraySoundCapChar(Letters('A')) {}

// Start looks this manager up, so it has to be there before.
void SpellScreenScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void SpellScreenScript::Start() {
    BindTap(m_BackButton, &SpellScreenScript::BackButtonOnTap);
    BindTap(m_ResumeButton, &SpellScreenScript::ResumeButtonOnTap);
    BindTap(m_ExitButton, &SpellScreenScript::ExitButtonOnTap);
    BindTap(m_GameModeButton, &SpellScreenScript::GameModeButtonOnTap);
    BindTap(m_ContinueButton, &SpellScreenScript::ContinueButtonOnTap);
    if (m_spr_AlphabetImage) BindTap(&m_spr_AlphabetImage->gameObject(), &SpellScreenScript::AlphabetImageTap);

    // Has to come before FillPlayOrder, because the play order holds indices into this list.
    spellList = SpellAlphabetManager::GetListSpellAlphabetsCanShow();
    StartRoutine(OpeningSound());
    FillPlayOrder();
    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
    // Stays off until ReDrawAlphabet has put out the tray, so the picture and the back button do
    // nothing during the entry.
    isTouchEnable = false;
    Show(m_BackButton, false);
    if (m_spr_AlphabetImage) TweenAlpha::Begin(m_spr_AlphabetImage->gameObject(), 0, 0.0f);
    if (m_BackGround) m_BackGround->shader = m_UnlitTransparentColored;
    // Without a word ReDrawAlphabet would end at once and leave taps off and the back button
    // hidden, so the screen goes back to the mode scene instead.
    if (spellList.empty()) {
        log::Warning("SpellScene: no spell word is visible");
        StartRoutine(LoadScene(kSpellToMenuDelay, "ModeScene"));
        return;
    }
    StartRoutine(ReDrawAlphabet(0));
}

// Buttons that the scene leaves unset are skipped. The handlers take no argument, so the tapped
// object is dropped here.
void SpellScreenScript::BindTap(GameObject* button, void (SpellScreenScript::*handler)()) {
    if (button) Bind(*button, [this, handler](GameObject&) { (this->*handler)(); });
}

Routine SpellScreenScript::OpeningSound() {
    co_await NextFrame();
    PlaySoundClipFromResource("Sounds/onec/spell_five_words");
}

// Shuffles the indices and not the words. No word comes twice within one pass, but the last of one
// pass may also be the first of the next.
void SpellScreenScript::CreatSpellList() {
    std::vector<int> pass(spellList.size());
    std::iota(pass.begin(), pass.end(), 0);
    const std::vector<int> shuffled = Util::Shuffle(pass);
    arrSpell.insert(arrSpell.end(), shuffled.begin(), shuffled.end());
}

// With fewer words than a set, one pass would run out before the set ends.
void SpellScreenScript::FillPlayOrder() {
    // An empty list would make the loop endless, since each pass would add nothing. With 3 words
    // and a set of 5, two passes give 6 entries; when the limit rises to 10, two more give 12.
    if (spellList.empty()) return;
    while (static_cast<int>(arrSpell.size()) < iMaxQusPlayInSession) CreatSpellList();
}

// Null when iIndex lies outside the play order or the entry lies outside spellList. A negative
// entry turns into a huge unsigned value and fails the same test.
std::shared_ptr<SpellAlphabet> SpellScreenScript::CurrentWord() const {
    if (iIndex < 0 || iIndex >= static_cast<int>(arrSpell.size())) return nullptr;
    const auto at = static_cast<std::size_t>(arrSpell[static_cast<std::size_t>(iIndex)]);
    return at < spellList.size() ? spellList[at] : nullptr;
}

// Presents the word at iIndex. Callers switch taps off first; this routine switches them on again
// as its last step, once all tiles are in place.
Routine SpellScreenScript::ReDrawAlphabet(float delay) {
    if (delay > 0) co_await Wait(delay);
    const std::shared_ptr<SpellAlphabet> word = CurrentWord();
    GameObject* frame = FrameOf(m_spr_AlphabetImage);
    if (!word || !frame || !m_spr_AlphabetImage) co_return;
    // Half of this is the x of the screen edge, as positions count from the centre: a panel 1000
    // wide puts the picture at 500. Without a panel it starts at the centre.
    const float w = m_Panel_p1 ? m_Panel_p1->localRect().width : 0;
    // Each word earns its hint anew; otherwise the wrong rows of the last word would count towards
    // it.
    m_wrongRows = 0;
    Show(m_BackButton, false);
    Show(m_AnswerContainer_Widget ? &m_AnswerContainer_Widget->gameObject() : nullptr, false);
    Show(m_QuestionsContainer_Widget ? &m_QuestionsContainer_Widget->gameObject() : nullptr, false);
    // Tweens of length 0 set their values without a visible move, so the picture is out of sight
    // before its sprite changes.
    TweenAlpha::Begin(m_spr_AlphabetImage->gameObject(), 0, 0.0f);
    TweenScale::Begin(*frame, 0, kSmall);
    TweenPosition::Begin(*frame, 0, {w * 0.5f, 0, 1});
    co_await Wait(kBeforeEntry);

    // The limit grows with each continue, so the second set counts on from "6/10" instead of
    // starting over.
    if (m_lbl_Count) m_lbl_Count->SetText(std::to_string(iIndex + 1) + "/" + std::to_string(iMaxQusPlayInSession));
    // The sprite is set before MakePixelPerfect so that the size follows this word's picture and
    // not the previous one.
    m_spr_AlphabetImage->SetSpriteName(word->WordName().value_or(""));
    m_spr_AlphabetImage->MakePixelPerfect();
    if (!isFirstQus) PlaySoundClipFromResource(kCorrectAnswer);
    Ease(TweenAlpha::Begin(m_spr_AlphabetImage->gameObject(), kFadeSeconds, 1.0f), Tweener::Method::EaseIn);
    Ease(TweenScale::Begin(*frame, kMoveSeconds, kLarge), Tweener::Method::EaseInOut);
    Ease(TweenPosition::Begin(*frame, kMoveSeconds, kCentre), Tweener::Method::EaseInOut);
    co_await Wait(kAtCentre);

    Ease(TweenScale::Begin(*frame, kMoveSeconds, kSettled), Tweener::Method::EaseInOut);
    Ease(TweenPosition::Begin(*frame, kMoveSeconds, kSettledAt), Tweener::Method::EaseInOut);
    co_await Wait(isFirstQus ? kSettleFirstWord : kSettleLaterWord);

    PlaySoundClipFromResource(kSpellWordClips + word->WordClipName().value_or(""));
    // The same name picks the sprite and gives the letters to spell; the spoken clip has a name of
    // its own.
    const std::string spelled = word->WordName().value_or("");
    const int length = static_cast<int>(spelled.size());
    std::string tray = spelled;
    // The tray starts with the word's own letters, so it can always be spelled. "cat" gets 7
    // random letters to make 10, and these may repeat letters of the word.
    for (int extra = length; extra < kTilesInTray; ++extra)
        tray += arrayExtraChar[static_cast<std::size_t>(Random::Shared().Range(0, 26))];
    Show(m_AnswerContainer_Widget ? &m_AnswerContainer_Widget->gameObject() : nullptr, true);
    // MoveObject, JudgeFullRow and the hint all measure the row against this, so it has to be set
    // before any tile can be tapped.
    CurrentSpell = spelled;
    const float rowWidth = static_cast<float>(length) * kSlotWidth;
    if (m_AnswerContainer_Widget) m_AnswerContainer_Widget->SetWidth(rowWidth);
    // Moves the table to the left end of the centred row, 2 units further out: four letters make a
    // row of 344 and put the table at -174.
    if (m_TableAnswer) {
        const Vec3 at = m_TableAnswer->transform().localPosition();
        m_TableAnswer->transform().SetLocalPosition({-rowWidth / 2 - 2, at.y, at.z});
    }

    World& world = gameObject().world();
    if (m_GridHint) {
        for (int i = 0; i < length; ++i) {
            GameObject* button = world.Instantiate(m_prfb_PlaySound, &m_GridHint->transform());
            if (!button) break;
            // The name carries the letter: PlaySoundOnTap reads it back from there.
            button->SetName(spelled.substr(static_cast<std::size_t>(i), 1));
            button->transform().SetLocalPosition({});
            button->transform().SetLocalScale({1, 1, 1});
            TapHandler::Of(*button).onPress.Add([this](GameObject& pressed, bool down) {
                if (down) PlaySoundOnTap(pressed);
            });
            // Made transparent first, or the button would show in full while its delayed fade
            // waits.
            TweenAlpha::Begin(*button, 0, 0.0f);
            TweenAlpha* fade = TweenAlpha::Begin(*button, kSpeakerFadeSeconds, 1.0f);
            fade->delay = static_cast<float>(i) * kSpeakerFadeStep;
        }
        m_GridHint->Reposition();
    }
    co_await Wait(kTilesAfterWord);

    Show(m_QuestionsContainer_Widget ? &m_QuestionsContainer_Widget->gameObject() : nullptr, true);
    // Without the shuffle the word would stand spelled out at the front of the tray.
    std::vector<char> characters(tray.begin(), tray.end());
    characters = Util::Shuffle(characters);
    if (m_TableQuestions) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            GameObject* tile = world.Instantiate(m_prfb_DragDropItem, &m_TableQuestions->transform());
            if (!tile) break;
            // Unlike the speakers, a tile's name holds only its number; its letter is kept in the
            // DragDropItemScript.
            tile->SetName("100_" + std::to_string(i));
            tile->transform().SetLocalPosition({});
            tile->transform().SetLocalScale({1, 1, 1});
            if (auto* item = tile->GetComponent<DragDropItemScript>()) item->InitChar(std::string(1, characters[i]));
            TapHandler& taps = TapHandler::Of(*tile);
            // Press and tap are separate events: touching a tile says its letter at once, and the
            // completed tap then moves it.
            taps.onPress.Add([this](GameObject& pressed, bool down) {
                if (down) PlaySoundOnPress(pressed);
            });
            taps.onTap.Add([this](GameObject& tapped) { AlphabetOnTap(tapped); });
        }
        m_TableQuestions->Reposition();
    }
    // After a right row this has been set through the whole celebration. It is cleared only now
    // that the new tiles are out.
    m_rowPending = false;
    isFirstQus = false;
    isTouchEnable = true;
    Show(m_BackButton, true);
}

void SpellScreenScript::AlphabetImageTap() {
    if (!isTouchEnable) return;
    if (const auto word = CurrentWord()) PlaySoundClipFromResource(kSpellWordClips + word->WordClipName().value_or(""));
}

void SpellScreenScript::PlaySoundOnTap(GameObject& soundButton) { PlayLetter(soundButton.name()); }

void SpellScreenScript::PlaySoundOnPress(GameObject& tile) {
    if (auto* item = tile.GetComponent<DragDropItemScript>()) PlayLetter(item->str);
}

// Takes either case and says nothing for text that is not a single letter from A to Z, such as a
// hyphen in a word.
void SpellScreenScript::PlayLetter(const std::string& letter) {
    const std::string upper = Upper(letter);
    if (IsLetter(upper)) PlaySoundClipFromResource(kSpellLetterClips + upper);
}

// A tile's parent tells where it is, so no flag has to be kept in step. A tile under neither table
// is left alone.
void SpellScreenScript::AlphabetOnTap(GameObject& tile) {
    if (m_rowPending || !m_TableAnswer || !m_TableQuestions) return;
    if (tile.parentObject() == &m_TableAnswer->gameObject())
        MoveObject(tile, *m_TableQuestions, false);
    else if (tile.parentObject() == &m_TableQuestions->gameObject())
        MoveObject(tile, *m_TableAnswer, true);
}

void SpellScreenScript::MoveObject(GameObject& tile, LayoutGroup& target, bool toAnswer) {
    // Counted before the move: 1 on the way back means that this tap empties the row.
    const std::size_t before = TilesIn(m_TableAnswer).size();
    if (!toAnswer) {
        PutTile(tile, target);
        UpdateHint(before == 1);
        return;
    }
    // Keeps the row from growing past the word.
    if (before < CurrentSpell.size()) PutTile(tile, target);
    if (m_TableAnswer) m_TableAnswer->Reposition();
    // Counted again after the move. For "cat" the third tile raises the count from 2 to 3 and the
    // row is judged.
    if (TilesIn(m_TableAnswer).size() == CurrentSpell.size()) {
        JudgeFullRow();
        return;
    }
    UpdateHint(false);
}

// The pulse is stopped before the tile moves, so a hinted tile doesn't go on pulsing in the row.
// Position and scale are set after SetParent because they are relative to the new parent.
void SpellScreenScript::PutTile(GameObject& tile, LayoutGroup& row) {
    if (auto* item = tile.GetComponent<DragDropItemScript>()) item->Pulse(false);
    tile.transform().SetParent(&row.transform());
    tile.transform().SetLocalPosition({});
    tile.transform().SetLocalScale({1, 1, 1});
}

// Letters are compared whatever their case: the tiles show upper case, words may hold either.
void SpellScreenScript::JudgeFullRow() {
    // Set before the outcome's delay starts, so no tap can change the row that was judged.
    // SendRowBack or the next ReDrawAlphabet clears it.
    m_rowPending = true;
    for (GameObject* tile : TilesIn(m_TableQuestions))
        if (auto* item = tile->GetComponent<DragDropItemScript>()) item->Pulse(false);
    // Compares text and not tiles, so the two l tiles of "ball" can go in either order.
    if (Lower(JoinedAnswer()) == Lower(CurrentSpell)) {
        // Only a right row switches these off; after a wrong one the picture and the back button
        // keep working.
        isTouchEnable = false;
        Show(m_BackButton, false);
        StartRoutine(CorrectAnswerAnim(kOutcomeDelay));
    } else {
        StartRoutine(SendRowBack(kOutcomeDelay));
    }
}

Routine SpellScreenScript::SendRowBack(float delay) {
    co_await Wait(delay);
    if (m_TableQuestions)
        for (GameObject* tile : TilesIn(m_TableAnswer)) PutTile(*tile, *m_TableQuestions);
    // Tile taps open again and the count goes up before UpdateHint reads it, so the third wrong
    // row brings the hint at once.
    m_rowPending = false;
    ++m_wrongRows;
    UpdateHint(true);
}

// Sets the pulse of every tray tile anew, so the old hint goes out when the next one lights up.
// With no next tile, all of them stop.
void SpellScreenScript::UpdateHint(bool rowEmptied) {
    GameObject* next = m_wrongRows >= kWrongRowsBeforeHint ? NextTrayTile() : nullptr;
    for (GameObject* tile : TilesIn(m_TableQuestions))
        if (auto* item = tile->GetComponent<DragDropItemScript>()) item->Pulse(tile == next);
    // The letter is said only for an emptied row; after other moves the pulse alone shows the way.
    if (next && rowEmptied)
        if (auto* item = next->GetComponent<DragDropItemScript>()) PlayLetter(item->str);
}

// The first tray tile with the letter that comes after the row, while the row is right so far.
GameObject* SpellScreenScript::NextTrayTile() const {
    const std::string row = Lower(JoinedAnswer());
    const std::string word = Lower(CurrentSpell);
    // For "cat", the row "ca" matches the start and asks for "t", while "ct" gives no hint until
    // the wrong tile is taken back. The size test also makes sure that a letter is left to take.
    if (row.size() >= word.size() || word.compare(0, row.size(), row) != 0) return nullptr;
    const std::string next = word.substr(row.size(), 1);
    for (GameObject* tile : TilesIn(m_TableQuestions))
        if (auto* item = tile->GetComponent<DragDropItemScript>(); item && Lower(item->str) == next) return tile;
    return nullptr;
}

// Returns a list of its own, so callers can move or destroy tiles while they loop over it. Tiles
// already marked for destruction are left out, or they would still count in the row.
std::vector<GameObject*> SpellScreenScript::TilesIn(const LayoutGroup* row) const {
    std::vector<GameObject*> tiles;
    if (!row) return tiles;
    for (const auto& child : row->gameObject().children())
        if (!child->destroyRequested()) tiles.push_back(child.get());
    return tiles;
}

// Reads the tiles in child order, which is the order they were tapped in, as each joins the row at
// its end.
std::string SpellScreenScript::JoinedAnswer() const {
    std::string joined;
    for (GameObject* tile : TilesIn(m_TableAnswer))
        if (auto* item = tile->GetComponent<DragDropItemScript>()) joined += item->str;
    return joined;
}

// Runs with taps off and m_rowPending set. Both stay that way until the next word is out or, for
// taps, until the game-over screen shows.
Routine SpellScreenScript::CorrectAnswerAnim(float delay) {
    co_await Wait(delay);
    World& world = gameObject().world();
    for (const LayoutGroup* row : {static_cast<const LayoutGroup*>(m_TableQuestions),
                                   static_cast<const LayoutGroup*>(m_GridHint),
                                   static_cast<const LayoutGroup*>(m_TableAnswer)})
        for (GameObject* tile : TilesIn(row)) world.Destroy(tile);
    co_await Wait(kAfterClearing);

    GameObject* frame = FrameOf(m_spr_AlphabetImage);
    Show(m_AnswerContainer_Widget ? &m_AnswerContainer_Widget->gameObject() : nullptr, false);
    Show(m_QuestionsContainer_Widget ? &m_QuestionsContainer_Widget->gameObject() : nullptr, false);
    PlaySoundClipFromResource("Sounds/onec/Spell_Done");
    if (frame) {
        Ease(TweenScale::Begin(*frame, kMoveSeconds, kLarge), Tweener::Method::EaseInOut);
        Ease(TweenPosition::Begin(*frame, kMoveSeconds, kCentre), Tweener::Method::EaseInOut);
    }
    co_await Wait(kRegrow);

    // Held as Ref and tested before each use, because waits lie between making a tile and using
    // it.
    std::vector<Ref<GameObject>> celebration;
    if (m_CorectAnswerAnimation) {
        // The tapped tiles are gone by now, so the row is built afresh from CurrentSpell.
        for (std::size_t i = 0; i < CurrentSpell.size(); ++i) {
            GameObject* tile = world.Instantiate(m_prfb_DragDropItem, &m_CorectAnswerAnimation->transform());
            if (!tile) break;
            tile->SetName("100_" + std::to_string(i));
            tile->transform().SetLocalPosition({});
            tile->transform().SetLocalScale({kCelebrationScale, kCelebrationScale, kCelebrationScale});
            if (auto* item = tile->GetComponent<DragDropItemScript>()) {
                item->InitChar(CurrentSpell.substr(i, 1));
                item->SetTileSize(item->celebrationWidth);
            }
            celebration.emplace_back(tile);
        }
        m_CorectAnswerAnimation->Reposition();
    }
    co_await Wait(kBeforeLetters);

    // Goes by the word and not by the tiles, so each letter gets its sound and its time even if a
    // tile is missing. Five letters take 3.25 s. A tile keeps its larger size until the row goes.
    for (std::size_t i = 0; i < CurrentSpell.size(); ++i) {
        PlaySoundClipFromResource(kSpellLetterClips + Lower(CurrentSpell.substr(i, 1)));
        if (i < celebration.size() && celebration[i])
            celebration[i]->transform().SetLocalScale({kCelebrationPop, kCelebrationPop, kCelebrationPop});
        co_await Wait(kLetterStep);
    }

    // iIndex has not moved on yet, so this is still the word just spelled.
    if (const auto word = CurrentWord()) PlaySoundClipFromResource(kSpellWordClips + word->WordClipName().value_or(""));
    co_await Wait(kAfterWord);

    for (const Ref<GameObject>& tile : celebration)
        if (tile) world.Destroy(tile.Get());
    const float w = m_Panel_p1 ? m_Panel_p1->localRect().width : 0;
    if (m_spr_AlphabetImage)
        Ease(TweenAlpha::Begin(m_spr_AlphabetImage->gameObject(), kFadeSeconds, 0.0f), Tweener::Method::EaseIn);
    if (frame) {
        Ease(TweenScale::Begin(*frame, kMoveSeconds, kSmall), Tweener::Method::EaseInOut);
        Ease(TweenPosition::Begin(*frame, kMoveSeconds, {-w * 0.5f, 0, 1}), Tweener::Method::EaseInOut);
    }
    PlaySoundClipFromResource(kCorrectAnswer);
    co_await Wait(kExit);

    // Counts on across sets. After the fifth word it is 5, which is not below the limit of 5, so
    // the set ends; it already points at the word that a continue would show.
    ++iIndex;
    if (iIndex < iMaxQusPlayInSession) {
        StartRoutine(ReDrawAlphabet(0));
        co_return;
    }
    ShowGameOver();
}

void SpellScreenScript::ShowGameOver() {
    // The continue and menu buttons both test this flag, so without it the game-over screen could
    // not be left by either.
    isTouchEnable = true;
    Show(m_GameOverScreen, true);
}

void SpellScreenScript::ContinueButtonOnTap() {
    if (!isTouchEnable) return;
    // Switched off at once, so a second tap can't raise the limit twice.
    isTouchEnable = false;
    Show(m_GameOverScreen, false);
    // Raised before FillPlayOrder, which fills the order up to this limit.
    iMaxQusPlayInSession += iNextSlotOfQus;
    FillPlayOrder();
    StartRoutine(ReDrawAlphabet(0));
}

void SpellScreenScript::BackButtonOnTap() {
    if (!isTouchEnable) return;
    PlaySoundClipFromResource(kSpellTap);
    ShowPauseScreen();
}

// The pause screen covers the screen; what runs underneath keeps running.
void SpellScreenScript::ShowPauseScreen() { Show(m_PauseScreen, true); }

// Needs no change to isTouchEnable, because pausing leaves it as it was.
void SpellScreenScript::ResumeButtonOnTap() {
    PlaySoundClipFromResource(kSpellTap);
    Show(m_PauseScreen, false);
}

void SpellScreenScript::ExitButtonOnTap() {
    PlaySoundClipFromResource(kSpellTap);
    StartRoutine(LoadScene(kSpellToMenuDelay, "ModeScene"));
}

// Leaves the same way as the exit button, but only while taps are on.
void SpellScreenScript::GameModeButtonOnTap() {
    if (isTouchEnable) ExitButtonOnTap();
}

Routine SpellScreenScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

// PutTile drops each tile at the origin of its new parent; laying out both rows every frame brings
// it to its place and closes the gap it left.
void SpellScreenScript::Update() {
    // The rows close up after every move.
    for (LayoutGroup* row : {static_cast<LayoutGroup*>(m_TableAnswer), static_cast<LayoutGroup*>(m_TableQuestions)}) {
        if (!row) continue;
        row->SetEnabled(true);
        row->Reposition();
    }
    // Back on the game-over screen plays on instead of leaving, and on the pause screen it closes
    // it. Otherwise it pauses, under the same condition as the back button, so not during an entry
    // or a celebration.
    HandleBackKey(gameObject().world(),
                  {{m_GameOverScreen, [this] { ContinueButtonOnTap(); }},
                   {m_PauseScreen, [this] { Show(m_PauseScreen, false); }}},
                  [this] {
                      if (isTouchEnable) ShowPauseScreen();
                  });
}

}  // namespace meadow
