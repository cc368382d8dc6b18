// Timeline of the matching game (seconds from the scene's start):
//  1. 0.1   the first four letters: eight tiles laid out at nothing, tile k (0 to 7) growing to its
//           size over 0.2 s from 0.2 + 0.1 k s later (0.3 to 1.0 s).
//  2. 0.5   "slow_match"; 1.2 "slow_letter".
//  3. over the first set, until the first right pair, the demonstration from the layout on: 2 s
//     of nothing, the dots of a path from the first top tile to its partner one every 0.2 s,
//     0.8 s after the row, the path held 2 s, hidden 2 s, and again.
//  A finger on a tile starts a line from it that follows the finger; on another tile the pair is
//  judged (DrawLineBetweenTwoPoint):
//  4. right: the letter is said, stars burst on both tiles, the line stays in its pair's colour.
//     Wrong, lifted before a second tile, or out of the drawing area: the line goes.
//  5. fourth pair: +1 s a praise clip; +2 s the lines and tiles gone and the next four letters
//     laid out 0.5 s later, growing as in 1. After six sets the letters are shuffled again.
//  Pause button or back key: the pause screen (a line being drawn goes), nothing reacts under it;
//  resume, or exit to "ModeScene" after 0.1 s.
#include "alphabet/games/match_screen.h"

#include <algorithm>

#include "alphabet/common/demonstration_rows.h"
#include "alphabet/common/random_praise.h"
#include "alphabet/games/draw_line_between_two_point.h"
#include "alphabet/games/match_object_item_script.h"
#include "data/util/util.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/controller_helpers.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

constexpr const char* kMatchTapClip = "Sounds/onec/ButtonTap";
constexpr const char* kMatchMenuScene = "ModeScene";
constexpr const char* kDrawMatch = "DrawMatch";

constexpr float kLayoutDelay = 0.1f;
constexpr float kMatchClipAt = 0.5f;
constexpr float kLetterClipAfter = 0.7f;
constexpr float kFirstGrowDelay = 0.2f;
constexpr float kGrowStep = 0.1f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kPraiseAfterSet = 1;
constexpr float kNextSetAfterPraise = 1;
constexpr float kLayoutAfterClear = 0.5f;
constexpr float kMatchToMenuDelay = 0.1f;
constexpr int kLettersPerSet = 4;

}  // namespace

std::vector<std::string> ObjectMatchingScript::AllCapitals() {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    return letters;
}

void ObjectMatchingScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void ObjectMatchingScript::Start() {
    if (m_MatchGrid) {
        m_MatchGrid->transform().SetLocalPosition({0, kGridY, 0});
        m_MatchGrid->cellHeight = kCellHeight;
    }
    StartRoutine(FisrtAudio());
    if (m_BackButton) Bind(*m_BackButton, [this](GameObject&) { BackButtonOnTap(); });
    if (m_ExitButton) Bind(*m_ExitButton, [this](GameObject&) { ExitButtonOnTap(); });
    if (m_ResumeButton) Bind(*m_ResumeButton, [this](GameObject&) { ResumeButtonOnTap(); });
    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());
    arrayCapChar = Util::Shuffle(arrayCapChar);
    LoadQuation();
    Invoke(kDrawMatch, kLayoutDelay, [this] { DrawMatch(); });
}

Routine ObjectMatchingScript::FisrtAudio() {
    co_await Wait(kMatchClipAt);
    PlaySoundClipFromResource("Sounds/onec/slow_match");
    co_await Wait(kLetterClipAfter);
    PlaySoundClipFromResource("Sounds/onec/slow_letter");
}

void ObjectMatchingScript::LoadQuation() {
    arrDrawQus.clear();
    arrDrawAns.clear();
    const int end = std::min(iQusEndIndex, static_cast<int>(arrayCapChar.size()));
    for (int i = std::max(0, iQusStartIndex); i < end; ++i) {
        const std::string& letter = arrayCapChar[static_cast<std::size_t>(i)];
        const bool lowerOnTop = Random::Shared().Range(0, 2) == 1;
        arrDrawQus.push_back(lowerOnTop ? Lower(letter) : Upper(letter));
        arrDrawAns.push_back(lowerOnTop ? Upper(letter) : Lower(letter));
    }
    arrDrawQus = Util::Shuffle(arrDrawQus);
}

void ObjectMatchingScript::DrawMatch() {
    if (!m_MatchGrid) return;
    World& world = gameObject().world();
    const int tiles = 2 * iMaxItemInRow;
    for (int k = 0; k < tiles; ++k) {
        const auto& texts = k < iMaxItemInRow ? arrDrawQus : arrDrawAns;
        const auto index = static_cast<std::size_t>(k < iMaxItemInRow ? k : k - iMaxItemInRow);
        if (index >= texts.size()) continue;
        GameObject* tile = world.Instantiate(prfb_match_Lable, &m_MatchGrid->transform());
        if (!tile) return;
        tile->SetName(std::to_string(k));
        tile->transform().SetLocalPosition({});
        tile->transform().SetLocalScale({0, 0, 0});
        if (auto* item = tile->GetComponent<MatchObjectItemScript>()) item->SetValues(texts[index]);
        StartRoutine(AlphabetScaleAni(kFirstGrowDelay + kGrowStep * static_cast<float>(k), tile));
    }
    // Laid out once a set: the star bursts that join the tiles in the grid must not move them.
    m_MatchGrid->Reposition();
    if (isShowHelp) ShowDemonstration();
}

Routine ObjectMatchingScript::AlphabetScaleAni(float delay, Ref<GameObject> tile) {
    co_await Wait(delay);
    if (tile) TweenScale::Begin(*tile, kGrowSeconds, {1, 1, 1})->method = EaseMethod::EaseIn;
}

// The path from the first top tile to the bottom tile of the same letter.
void ObjectMatchingScript::ShowDemonstration() {
    if (!m_MatchGrid || !m_HelpObject || !m_HelpRow || arrDrawQus.empty()) return;
    const std::string first = Lower(arrDrawQus.front());
    const auto partner = std::find_if(arrDrawAns.begin(), arrDrawAns.end(),
                                      [&](const std::string& letter) { return Lower(letter) == first; });
    if (partner == arrDrawAns.end()) return;
    const Transform* from = m_MatchGrid->transform().Find("0");
    const Transform* to = m_MatchGrid->transform().Find(std::to_string(iMaxItemInRow + (partner - arrDrawAns.begin())));
    if (!from || !to) return;
    Show(m_HelpObject, true);
    SpreadRowDots(*m_HelpRow, from->position(), to->position());
}

void ObjectMatchingScript::HideDemonstration() {
    isShowHelp = false;
    Show(m_HelpObject, false);
}

Routine ObjectMatchingScript::ShowGameOver() {
    co_await Wait(kPraiseAfterSet);
    PlayRandomPraise();
    co_await Wait(kNextSetAfterPraise);
    ContinueButtonOnTap();
}

void ObjectMatchingScript::ContinueButtonOnTap() {
    iQusStartIndex = iQusEndIndex;
    iQusEndIndex += iNextSlotOfQus;
    if (iQusEndIndex > kLetters) {
        arrayCapChar = Util::Shuffle(arrayCapChar);
        iNextSlotOfQus = kLettersPerSet;
        iQusStartIndex = 0;
        iQusEndIndex = kLettersPerSet;
    }
    if (_DrawLineBetweenTwoPoint) _DrawLineBetweenTwoPoint->InitDrawLine();
    LoadQuation();
    StartRoutine(ReDrawAlphabet());
}

Routine ObjectMatchingScript::ReDrawAlphabet() {
    if (m_MatchGrid) {
        World& world = gameObject().world();
        for (const auto& child : m_MatchGrid->gameObject().children()) world.Destroy(child.get());
    }
    co_await Wait(kLayoutAfterClear);
    DrawMatch();
}

// A line being drawn goes with the pause: the finger lifted under the screen is never seen.
void ObjectMatchingScript::OpenPause() {
    if (_DrawLineBetweenTwoPoint) _DrawLineBetweenTwoPoint->EndAttempt();
    Show(m_ExitScreen, true);
    Settings::get().isPauseScreenOpen = true;
}

void ObjectMatchingScript::ClosePause() {
    Show(m_ExitScreen, false);
    Settings::get().isPauseScreenOpen = false;
}

void ObjectMatchingScript::BackButtonOnTap() {
    PlaySoundClipFromResource(kMatchTapClip);
    OpenPause();
}

void ObjectMatchingScript::ResumeButtonOnTap() {
    PlaySoundClipFromResource(kMatchTapClip);
    ClosePause();
}

void ObjectMatchingScript::ExitButtonOnTap() {
    PlaySoundClipFromResource(kMatchTapClip);
    StartRoutine(LoadScene(kMatchToMenuDelay, kMatchMenuScene));
    Settings::get().isPauseScreenOpen = false;
}

void ObjectMatchingScript::GameModeButtonOnTap() {
    PlaySoundClipFromResource(kMatchTapClip);
    StartRoutine(LoadScene(kMatchToMenuDelay, kMatchMenuScene));
}

Routine ObjectMatchingScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

void ObjectMatchingScript::Update() {
    HandleBackKey(gameObject().world(), {{m_ExitScreen, [this] { ClosePause(); }}}, [this] { OpenPause(); });
}

}  // namespace meadow
