// What the child sees and hears, from the moment the scene starts (N enabled letters; 26 give the
// times in brackets):
//  1. 0 s: the free crayons and stars show, the others not; both letter labels fully transparent,
//     every outline hidden; no drawing, no taps on the strip or arrows; arrows and pause button
//     hidden. A three-stars flag left stored by an earlier run is lowered.
//  2. 0.1 s: "Write" is heard; 0.9 s later (1.0 s) "Alphabets".
//  3. 0.35 s: the strip is built, its buttons fading in one after the other, 0.05 s apart, each
//     over 0.05 s.
//  4. 0.35 + N x 0.05 + 0.9 s (2.55 s), 0.95 s after the last button began: the first button grows
//     to 1.5 times over 0.05 s; 0.1 s later the glow marks it and its presentation begins (2.65 s).
// A presentation, from its start p (a strip tap, an arrow, the replay or auto-play start one):
//  5. p: a pending auto-advance cancelled; the pause button hidden; drawing allowed; the letter and
//     its rim transparent in the middle of the screen; every outline and every checkpoint hidden.
//  6. p + 0.1 s: the letter, in the screen's case, with the arrows that lead somewhere; "write a
//     letter" is heard and the letter fades in over 0.5 s.
//  7. p + 1.6 s: the letter is named and slides over 0.5 s into the writing area, where its outline,
//     its demonstration and its checkpoints show (RESET_ALPHABET with its number).
//  8. p + 2.1 s: taps on the strip and arrows are taken again; the pause button shows.
// Then the child traces. When the third star lights at s:
//  9. s: the pause, eraser and replay buttons hidden.
// 10. s + 0.5 s: drawing stops, the outline goes, a praise clip is heard (CheerUp, Great or
//     well_done, drawn at random).
// 11. s + 2.0 s: replay and the pause button show.
// 12. s + 5.5 s, in auto-play: the next letter is presented (the first after the last).
// The pause button (or the back key when it shows) opens the pause screen, stops drawing and
// cancels the auto-advance; resume closes it; exit goes to the activity menu 0.1 s later.
#include "alphabet/letters/write_screen.h"

#include <string>

#include "alphabet/common/letter_ids.h"
#include "alphabet/common/letter_strip.h"
#include "alphabet/letters/draw_line.h"
#include "data/content/write_alphabet_manager.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/scene_references.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/message_bus.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/ui/label.h"
#include "platform/ui/table.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// The waits of the timeline above, in seconds.
constexpr float kWriteClipAt = 0.1f;
constexpr float kWriteAlphabetsClipAfter = 0.9f;
constexpr float kStripBuildDelay = 0.35f;
constexpr float kStripFadeStep = 0.05f;
constexpr float kStripFadeSeconds = 0.05f;
constexpr float kFirstLetterDelay = 0.9f;
constexpr float kEnlargeSeconds = 0.05f;
constexpr float kMarkAfterEnlarge = 0.1f;
constexpr float kNameAfterStart = 0.1f;
constexpr float kLabelFadeSeconds = 0.5f;
constexpr float kSlideAfterName = 1.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTouchAfterSlide = 0.5f;
constexpr float kPraiseDelay = 0.5f;
constexpr float kReplayAfterPraise = 1.5f;
constexpr float kAutoAdvanceDelay = 3.5f;
constexpr float kWriteToMenuDelay = 0.1f;

constexpr const char* kWriteTapClip = "Sounds/onec/ButtonTap";
constexpr const char* kWriteDrawTopAlphabets = "DrawTopAlphabets";
constexpr const char* kWriteShowActionScreen = "ShowActionScreen";
// Lower-case letters that reach up (tall) or down (deep); they sit higher or lower on their button
// and on the sheet by these offsets.
constexpr std::string_view kTallLetters = "bdfhikl";
constexpr std::string_view kDeepLetters = "gpqy";
constexpr float kTallLetterOffset = 50;

bool OneOf(std::string_view letters, std::string_view letter) {
    return letter.size() == 1 && letters.find(letter[0]) != std::string_view::npos;
}

void FadeAtOnce(GameObject& object, float alpha) { TweenAlpha::Begin(object, 0, alpha); }

// Ends any slide still running, then places the object.
void WritePlaceAtOnce(GameObject& object, Vec3 at) { TweenPosition::Begin(object, 0, at); }

}  // namespace

void WriteSceenScript::Start() {
    World& world = gameObject().world();
    EnsureLoopBGSoundManager(world, m_LoopBGSoundManager);
    if (!SceneReferencesSet(*this, "WriteSceenScript",
                            {{"m_CrayonWidget_Pro", m_CrayonWidget_Pro}, {"m_StarsWidget_Pro", m_StarsWidget_Pro},
                             {"m_CrayonWidget_Free", m_CrayonWidget_Free}, {"m_StarsWidget_Free", m_StarsWidget_Free},
                             {"wdg_1PlayWidget", wdg_1PlayWidget}, {"wdg_3PlayWidget", wdg_3PlayWidget},
                             {"m_BackGround", m_BackGround}, {"m_LineAlphabetContaimer", m_LineAlphabetContaimer},
                             {"m_CheckpointsContainer", m_CheckpointsContainer}, {"_DrawLine", _DrawLine},
                             {"m_lbl_Alphabet1", m_lbl_Alphabet1}, {"m_lbl_OutLineAlphabet", m_lbl_OutLineAlphabet},
                             {"m_LeftArrowButton", m_LeftArrowButton}, {"m_RightArrowButton", m_RightArrowButton},
                             {"m_Highligher", m_Highligher}, {"m_Table", m_Table}, {"m_PauseScreen", m_PauseScreen},
                             {"m_BackButton", m_BackButton}, {"m_ResumeButton", m_ResumeButton},
                             {"m_ExitButton", m_ExitButton}}))
        return;
    m_CrayonWidget_Pro->SetActive(false);
    m_StarsWidget_Pro->SetActive(false);
    m_CrayonWidget_Free->SetActive(true);
    m_StarsWidget_Free->SetActive(true);
    StartRoutine(FisrtAudio());
    Settings& settings = Settings::get();
    settings.isPauseScreenOpen = false;
    // The flag is a signal within one frame; one left stored by an earlier run would praise a
    // letter not yet traced and block its drawing.
    if (settings.isGotThreeStars()) settings.isGotThreeStars(false);

    BindTaps(*this, {{m_BackButton, &WriteSceenScript::BackButtonOnTap},
                     {m_ExitButton, &WriteSceenScript::ExitButtonOnTap},
                     {m_ResumeButton, &WriteSceenScript::ResumeButtonOnTap},
                     {m_LeftArrowButton, &WriteSceenScript::LeftArrowButtonOnTap},
                     {m_RightArrowButton, &WriteSceenScript::RightArrowButtonOnTap}});
    loop_BG_Sound_Manager = FindLoopBGSoundManager(world);

    FadeAtOnce(m_lbl_Alphabet1->gameObject(), 0);
    FadeAtOnce(m_lbl_OutLineAlphabet->gameObject(), 0);
    for (GameObject* outline : arrLineAlphabet) outline->SetActive(false);

    isTouchEnable = false;
    isDrawEnable = false;
    m_LeftArrowButton->SetActive(false);
    m_RightArrowButton->SetActive(false);
    m_BackButton->SetActive(false);
    Invoke(kWriteDrawTopAlphabets, kStripBuildDelay, [this] { DrawTopAlphabets(); });
    m_BackGround->shader = m_UnlitTransparentColored;
}

Routine WriteSceenScript::FisrtAudio() {
    co_await Wait(kWriteClipAt);
    PlaySoundClipFromResource("Sounds/onec/Write");
    co_await Wait(kWriteAlphabetsClipAfter);
    PlaySoundClipFromResource("Sounds/onec/Alphabets");
}

void WriteSceenScript::DrawTopAlphabets() {
    m_BackButton->SetActive(false);
    arrBottoRow.clear();
    const int cellWidth = LetterStripCellWidth(*m_Table);

    iMaxIndexValues = 0;
    float delay = 0;
    const bool upperCase = Settings::get().isCapLockOn;
    GameObject* first = nullptr;
    for (const auto& letter : WriteAlphabetManager::GetListWriteReadAlphabetsCanShow()) {
        const int p = iMaxIndexValues;
        const int n = LetterNumberOfId(letter->Id().value_or(""));
        const std::string lower = Lower(letter->Name().value_or(""));
        GameObject* button = AddStripButton(m_prfb_Alphabet, *m_Table, {n, p}, lower, upperCase ? Upper(lower) : lower, cellWidth);
        if (!button) break;
        if (p == 0) {
            iIndex = 0;
            iID = n;
            LoadQuation(n);
            first = button;
        }
        if (Label* label = LetterTileLabel(*button); label && !upperCase) EditLablePos(*label, lower);
        Bind(*button, [this](GameObject& tapped) { TableItemOnTap(tapped); });
        arrBottoRow.push_back(button);
        StartRoutine(AlphabetScaleAni(delay, button, true, false));
        iMaxIndexValues += 1;
        delay += kStripFadeStep;
    }
    if (!first) {
        log::Warning("WriteScene: no write letter is enabled");
        return;
    }
    StartRoutine(AlphabetScaleAni(delay + kFirstLetterDelay, first, false, true));
    m_Table->SetEnabled(true);
    m_Table->Reposition();
}

void WriteSceenScript::EditLablePos(Label& label, std::string_view letter) {
    float bottom = 4, top = 0;
    if (OneOf(kTallLetters, letter)) {
        bottom = 0;
        top = -4;
    } else if (OneOf(kDeepLetters, letter)) {
        bottom = 8;
        top = 4;
    } else if (letter == "j") {
        bottom = 6;
        top = -4;
    } else if (letter == "t") {
        bottom = 0;
        top = 0;
    }
    label.bottomAnchor.absolute = bottom;
    label.topAnchor.absolute = top;
}

void WriteSceenScript::LoadQuation(int letterNumber) {
    currentWriteAlphabet = WriteAlphabetManager::GetWriteAlphabetById(LetterId(kWriteLetterIdPrefix, letterNumber));
    if (currentWriteAlphabet)
        log::Info("WriteScene: " + currentWriteAlphabet->Description().value_or(""));
}

Routine WriteSceenScript::AlphabetScaleAni(float delay, Ref<GameObject> button, bool fade, bool enlarge) {
    co_await Wait(delay);
    if (!button) co_return;
    if (fade) {
        m_Table->SetEnabled(true);
        m_Table->Reposition();
        TweenAlpha::Begin(*button, kStripFadeSeconds, 1)->method = EaseMethod::EaseIn;
        co_return;
    }
    if (!enlarge) co_return;
    TweenScale::Begin(*button, kEnlargeSeconds, kChosenTileScale)->method = EaseMethod::EaseIn;
    co_await Wait(kMarkAfterEnlarge);
    if (!button) co_return;
    MarkStripButton(*m_Table, *m_Highligher, *button);
    PresentLetter();
}

void WriteSceenScript::PresentLetter() {
    m_praise.Stop();
    m_presentation.Stop();
    m_presentation = StartRoutine(ReDrawAlphabet());
}

Routine WriteSceenScript::ReDrawAlphabet() {
    const bool upperCase = Settings::get().isCapLockOn;
    CancelInvoke(kWriteShowActionScreen);
    m_LineAlphabetContaimer->SetActive(true);
    m_BackButton->SetActive(false);
    isDrawEnable = true;
    GameObject& letter = m_lbl_Alphabet1->gameObject();
    FadeAtOnce(letter, 0);
    FadeAtOnce(m_lbl_OutLineAlphabet->gameObject(), 0);
    // Both start in the middle of the screen, then slide into the writing area.
    WritePlaceAtOnce(letter, {-letter.transform().parent()->localPosition().x, 0, 1});
    WritePlaceAtOnce(*m_LineAlphabetContaimer, {-m_LineAlphabetContaimer->transform().parent()->localPosition().x, 0, 1});
    for (GameObject* outline : arrLineAlphabet) outline->SetActive(false);
    m_CheckpointsContainer->SetActive(false);
    co_await Wait(kNameAfterStart);

    const std::string name = currentWriteAlphabet ? currentWriteAlphabet->Name().value_or("") : "";
    const std::string shown = upperCase ? name : Lower(name);
    m_lbl_Alphabet1->SetText(shown);
    m_lbl_OutLineAlphabet->SetText(shown);
    float offset = 0;
    if (!upperCase && OneOf(kTallLetters, Lower(name))) offset = -kTallLetterOffset;
    if (!upperCase && OneOf(kDeepLetters, Lower(name))) offset = kTallLetterOffset;
    for (Widget* play : {wdg_1PlayWidget, wdg_3PlayWidget}) {
        play->topAnchor.absolute = offset;
        play->bottomAnchor.absolute = offset;
    }
    ShowStripArrows(*m_LeftArrowButton, *m_RightArrowButton, iIndex, iMaxIndexValues);

    PlaySoundClipFromResource("Sounds/onec/writealetter_mediaum_daisy");
    for (GameObject* label : {&letter, &m_lbl_OutLineAlphabet->gameObject()})
        TweenAlpha::Begin(*label, kLabelFadeSeconds, 1)->method = EaseMethod::EaseIn;
    co_await Wait(kSlideAfterName);

    PlaySoundClipFromResource("Sounds/onec/a_z/" + (currentWriteAlphabet ? currentWriteAlphabet->ClipName().value_or("") : ""));
    TweenPosition::Begin(letter, kSlideSeconds, {0, 0, 1});
    TweenPosition::Begin(*m_LineAlphabetContaimer, kSlideSeconds, {0, 0, 1});
    if (iID >= 0 && iID < static_cast<int>(arrLineAlphabet.size())) arrLineAlphabet[static_cast<std::size_t>(iID)]->SetActive(true);
    m_CheckpointsContainer->SetActive(true);
    MessageBus::Instance().SendMessage({.Type = GameMessageType::RESET_ALPHABET, .IntValue = iID});
    co_await Wait(kTouchAfterSlide);

    isTouchEnable = true;
    m_BackButton->SetActive(true);
}

void WriteSceenScript::TableItemOnTap(GameObject& button) {
    PlaySoundClipFromResource(kWriteTapClip);
    const StripPlace place = ParseStripButtonName(button.name());
    if (place.position == iIndex || !isTouchEnable) return;
    CancelInvoke(kWriteShowActionScreen);
    _DrawLine->ClearTracing();

    isTouchEnable = false;
    iIndex = place.position;
    iID = place.letterNumber;
    LoadQuation(place.letterNumber);
    ChooseStripButton(*m_Table, *m_Highligher, arrBottoRow, button);
    PresentLetter();
}

void WriteSceenScript::ChooseStripPosition(int position) {
    if (!isTouchEnable) return;
    // No letter that way: nothing changes.
    if (position < 0 || position >= static_cast<int>(arrBottoRow.size())) return;
    isRadyToShowActionScreen = false;
    TableItemOnTap(*arrBottoRow[static_cast<std::size_t>(position)]);
}

void WriteSceenScript::LeftArrowButtonOnTap(GameObject&) { ChooseStripPosition(iIndex - 1); }

void WriteSceenScript::RightArrowButtonOnTap(GameObject&) { ChooseStripPosition(iIndex + 1); }

void WriteSceenScript::Update() {
    Settings& settings = Settings::get();
    if (settings.isGotThreeStars()) {
        settings.isGotThreeStars(false);
        m_BackButton->SetActive(false);
        Show(_DrawLine->m_EraserButton, false);
        Show(_DrawLine->m_ReplayButton, false);
        m_praise = StartRoutine(CallShowActionScreen(kPraiseDelay));
    }
    HandleBackKey(gameObject().world(), {{m_PauseScreen, [this] { ClosePauseScreen(); }}}, [this] {
        if (m_BackButton->activeInHierarchy()) OpenPauseScreen();
    });
}

Routine WriteSceenScript::CallShowActionScreen(float delay) {
    co_await Wait(delay);
    isRadyToShowActionScreen = true;
    m_LineAlphabetContaimer->SetActive(false);
    const int r = Random::Shared().Range(0, 102);
    if (r % 3 == 0)
        PlaySoundClipFromResource("Sounds/onec/CheerUp");
    else if (r % 5 == 0)
        PlaySoundClipFromResource("Sounds/onec/Great");
    else
        PlaySoundClipFromResource("Sounds/onec/well_done");
    co_await Wait(kReplayAfterPraise);
    Show(_DrawLine->m_EraserButton, false);
    Show(_DrawLine->m_ReplayButton, true);
    m_BackButton->SetActive(true);
    Invoke(kWriteShowActionScreen, kAutoAdvanceDelay, [this] { ShowActionScreen(); });
}

void WriteSceenScript::ShowActionScreen() {
    CancelInvoke(kWriteShowActionScreen);
    if (!Settings::get().bAutoPlay() || !isRadyToShowActionScreen) return;
    m_LeftArrowButton->SetActive(false);
    m_RightArrowButton->SetActive(false);
    // From the last letter, on to the first.
    if (iIndex >= 1 && iIndex + 1 >= iMaxIndexValues) iIndex = -1;
    RightArrowButtonOnTap(*m_RightArrowButton);
}

void WriteSceenScript::OpenPauseScreen() {
    m_PauseScreen->SetActive(true);
    isDrawEnable = false;
    Settings::get().isPauseScreenOpen = true;
    CancelInvoke(kWriteShowActionScreen);
}

void WriteSceenScript::ClosePauseScreen() {
    m_PauseScreen->SetActive(false);
    isDrawEnable = true;
    Settings::get().isPauseScreenOpen = false;
}

void WriteSceenScript::BackButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kWriteTapClip);
    OpenPauseScreen();
}

void WriteSceenScript::ResumeButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kWriteTapClip);
    ClosePauseScreen();
}

void WriteSceenScript::ExitButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kWriteTapClip);
    StartRoutine(LoadScene(kWriteToMenuDelay, "ModeScene"));
}

Routine WriteSceenScript::LoadScene(float delay, std::string sceneName) {
    co_await Constants::LoadScene(delay, std::move(sceneName));
    Settings::get().isPauseScreenOpen = false;
}

void WriteSceenScript::PlaySoundClipFromResource(std::string_view path) { meadow::PlaySoundClipFromResource(path); }

}  // namespace meadow
