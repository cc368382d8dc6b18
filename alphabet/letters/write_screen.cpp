#include "alphabet/letters/write_screen.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/kit/controller_helpers.h"
#include "alphabet/common/letter_strip.h"
#include "alphabet/letters/draw_line.h"
#include "data/content/write_alphabet_manager.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/message_bus.h"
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
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_position.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

constexpr const char* kTapClip = "Sounds/onec/ButtonTap";
constexpr const char* kShowActionScreen = "ShowActionScreen";
constexpr Vec3 kChosenButtonScale{1.5f, 1.5f, 1};
constexpr float kStripFadeSeconds = 0.05f;
constexpr float kEnlargeSeconds = 0.05f;
constexpr float kMarkAfterEnlarge = 0.1f;
constexpr float kLabelFadeSeconds = 0.5f;
constexpr float kNameAfterInstruction = 1.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTouchAfterSlide = 0.5f;

// The number after "_" in "WID_07", or in a strip button's "7_3" the part before it.
int NumberAfterUnderscore(const std::string& id) {
    const auto at = id.find('_');
    return at == std::string::npos ? 0 : std::atoi(id.c_str() + at + 1);
}

void FadeAtOnce(GameObject& object, float alpha) { TweenAlpha::Begin(object, 0, alpha); }

// Ends any slide still running, then places the object.
void PlaceAtOnce(GameObject& object, Vec3 at) { TweenPosition::Begin(object, 0, at); }

}  // namespace

void WriteSceenScript::Start() {
    World& world = gameObject().world();
    EnsureLoopBGSoundManager(world, m_LoopBGSoundManager);
    Show(m_CrayonWidget_Pro, false);
    Show(m_StarsWidget_Pro, false);
    Show(m_CrayonWidget_Free, true);
    Show(m_StarsWidget_Free, true);
    StartRoutine(FisrtAudio());
    Settings& settings = Settings::get();
    settings.isPauseScreenOpen = false;
    // The flag is a signal within one frame; one left stored by an earlier run would praise a
    // letter not yet traced and block its drawing.
    if (settings.isGotThreeStars()) settings.isGotThreeStars(false);

    Bind(*m_BackButton, [this](GameObject& b) { BackButtonOnTap(b); });
    Bind(*m_ExitButton, [this](GameObject& b) { ExitButtonOnTap(b); });
    Bind(*m_ResumeButton, [this](GameObject& b) { ResumeButtonOnTap(b); });
    Bind(*m_LeftArrowButton, [this](GameObject& b) { LeftArrowButtonOnTap(b); });
    Bind(*m_RightArrowButton, [this](GameObject& b) { RightArrowButtonOnTap(b); });
    loop_BG_Sound_Manager = FindLoopBGSoundManager(world);

    FadeAtOnce(m_lbl_Alphabet1->gameObject(), 0);
    FadeAtOnce(m_lbl_OutLineAlphabet->gameObject(), 0);
    for (GameObject* outline : arrLineAlphabet) Show(outline, false);

    isTouchEnable = false;
    isDrawEnable = false;
    Show(m_LeftArrowButton, false);
    Show(m_RightArrowButton, false);
    Show(m_BackButton, false);
    Invoke("DrawTopAlphabets", kStripBuildDelay, [this] { DrawTopAlphabets(); });
    if (m_BackGround) m_BackGround->shader = m_UnlitTransparentColored;
}

Routine WriteSceenScript::FisrtAudio() {
    co_await Wait(0.1f);
    PlaySoundClipFromResource("Sounds/onec/Write");
    co_await Wait(0.9f);
    PlaySoundClipFromResource("Sounds/onec/Alphabets");
}

void WriteSceenScript::DrawTopAlphabets() {
    Show(m_BackButton, false);
    arrBottoRow.clear();
    // The shared strip lays 26 tiles out in two rows, each tile as wide as a cell of the strip.
    const int cellWidth = LetterStripCellWidth(*m_Table);

    iMaxIndexValues = 0;
    float delay = 0;
    const bool upperCase = Settings::get().isCapLockOn;
    GameObject* first = nullptr;
    int p = 0;
    for (const auto& letter : WriteAlphabetManager::GetListWriteReadAlphabetsCanShow()) {
        const int n = NumberAfterUnderscore(letter->Id().value_or(""));
        GameObject* button = gameObject().world().Instantiate(m_prfb_Alphabet, &m_Table->transform());
        if (!button) break;
        button->SetName(std::to_string(n) + "_" + std::to_string(p));
        button->transform().SetLocalPosition({0, 0, 0});
        button->transform().SetLocalScale({1, 1, 1});
        FadeAtOnce(*button, 0);
        if (p == 0) {
            iIndex = 0;
            iID = n;
            LoadQuation(n);
            first = button;
        }
        const std::string lower = Lower(letter->Name().value_or(""));
        if (Sprite* sprite = LetterTileSprite(*button)) sprite->SetSpriteName(Constants::GetButtonBgFromLetter(lower));
        if (Label* label = LetterTileLabel(*button)) {
            if (upperCase) {
                label->SetText(Upper(lower));
            } else {
                label->SetText(lower);
                EditLablePos(*label, lower);
            }
        }
        FitTileToStripCell(*button, cellWidth);
        Bind(*button, [this](GameObject& tapped) { TableItemOnTap(tapped); });
        arrBottoRow.push_back(button);
        StartRoutine(AlphabetScaleAni(delay, button, true, false));
        iMaxIndexValues += 1;
        delay += kStripFadeStep;
        ++p;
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
    if (letter.size() == 1 && std::string_view("bdfhikl").find(letter[0]) != std::string_view::npos) {
        bottom = 0;
        top = -4;
    } else if (letter.size() == 1 && std::string_view("gpqy").find(letter[0]) != std::string_view::npos) {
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
    char id[16];
    std::snprintf(id, sizeof id, "WID_%02d", letterNumber);
    currentWriteAlphabet = WriteAlphabetManager::GetWriteAlphabetById(id);
    if (currentWriteAlphabet)
        log::Info("WriteScene: " + currentWriteAlphabet->Description().value_or(""));
}

Routine WriteSceenScript::AlphabetScaleAni(float delay, Ref<GameObject> button, bool fade, bool enlarge) {
    co_await Wait(delay);
    if (!button) co_return;
    if (fade) {
        m_Table->SetEnabled(true);
        m_Table->Reposition();
        auto* tween = TweenAlpha::Begin(*button, kStripFadeSeconds, 1);
        tween->method = EaseMethod::EaseIn;
        co_return;
    }
    if (!enlarge) co_return;
    TweenScale::Begin(*button, kEnlargeSeconds, kChosenButtonScale)->method = EaseMethod::EaseIn;
    co_await Wait(kMarkAfterEnlarge);
    if (!button) co_return;
    m_Table->SetEnabled(true);
    m_Table->Reposition();
    Show(m_Highligher, true);
    m_Highligher->transform().SetLocalPosition(HighlighterPositionFor(*m_Table, *button));
    PresentLetter();
}

void WriteSceenScript::PresentLetter() {
    m_praise.Stop();
    m_presentation.Stop();
    m_presentation = StartRoutine(ReDrawAlphabet());
}

Routine WriteSceenScript::ReDrawAlphabet() {
    const bool upperCase = Settings::get().isCapLockOn;
    CancelInvoke(kShowActionScreen);
    Show(m_LineAlphabetContaimer, true);
    Show(m_BackButton, false);
    isDrawEnable = true;
    GameObject& letter = m_lbl_Alphabet1->gameObject();
    FadeAtOnce(letter, 0);
    FadeAtOnce(m_lbl_OutLineAlphabet->gameObject(), 0);
    // Both start in the middle of the screen, then slide into the writing area.
    PlaceAtOnce(letter, {-letter.transform().parent()->localPosition().x, 0, 1});
    PlaceAtOnce(*m_LineAlphabetContaimer, {-m_LineAlphabetContaimer->transform().parent()->localPosition().x, 0, 1});
    for (GameObject* outline : arrLineAlphabet) Show(outline, false);
    Show(m_CheckpointsContainer, false);
    co_await Wait(0.1f);

    const std::string name = currentWriteAlphabet ? currentWriteAlphabet->Name().value_or("") : "";
    const std::string shown = upperCase ? name : Lower(name);
    m_lbl_Alphabet1->SetText(shown);
    m_lbl_OutLineAlphabet->SetText(shown);
    float offset = 0;
    if (!upperCase) {
        const std::string upper = Upper(name);
        if (upper.size() == 1 && std::string_view("BDFHIKL").find(upper[0]) != std::string_view::npos) offset = -kTallLetterOffset;
        if (upper.size() == 1 && std::string_view("GPQY").find(upper[0]) != std::string_view::npos) offset = kTallLetterOffset;
    }
    for (Widget* play : {wdg_1PlayWidget, wdg_3PlayWidget}) {
        play->topAnchor.absolute = offset;
        play->bottomAnchor.absolute = offset;
    }
    ShowArrows();

    PlaySoundClipFromResource("Sounds/onec/writealetter_mediaum_daisy");
    for (GameObject* label : {&letter, &m_lbl_OutLineAlphabet->gameObject()})
        TweenAlpha::Begin(*label, kLabelFadeSeconds, 1)->method = EaseMethod::EaseIn;
    co_await Wait(kNameAfterInstruction);

    PlaySoundClipFromResource("Sounds/onec/a_z/" + (currentWriteAlphabet ? currentWriteAlphabet->ClipName().value_or("") : ""));
    TweenPosition::Begin(letter, kSlideSeconds, {0, 0, 1});
    TweenPosition::Begin(*m_LineAlphabetContaimer, kSlideSeconds, {0, 0, 1});
    if (iID >= 0 && iID < static_cast<int>(arrLineAlphabet.size())) Show(arrLineAlphabet[static_cast<std::size_t>(iID)], true);
    Show(m_CheckpointsContainer, true);
    MessageBus::Instance().SendMessage({.Type = GameMessageType::RESET_ALPHABET, .IntValue = iID});
    co_await Wait(kTouchAfterSlide);

    isTouchEnable = true;
    Show(m_BackButton, true);
}

void WriteSceenScript::ShowArrows() {
    if (iIndex <= 0) {
        Show(m_LeftArrowButton, false);
        Show(m_RightArrowButton, true);
    } else if (iIndex < iMaxIndexValues - 1) {
        Show(m_LeftArrowButton, true);
        Show(m_RightArrowButton, true);
    } else {
        Show(m_LeftArrowButton, true);
        Show(m_RightArrowButton, false);
    }
}

void WriteSceenScript::TableItemOnTap(GameObject& button) {
    PlaySoundClipFromResource(kTapClip);
    const std::string& name = button.name();
    const int letterNumber = std::atoi(name.c_str());
    const int position = NumberAfterUnderscore(name);
    if (position == iIndex || !isTouchEnable) return;
    CancelInvoke(kShowActionScreen);
    _DrawLine->ClearTracing();

    isTouchEnable = false;
    iIndex = position;
    iID = letterNumber;
    LoadQuation(letterNumber);
    m_Table->SetEnabled(true);
    for (GameObject* strip : arrBottoRow) strip->transform().SetLocalScale({1, 1, 1});
    button.transform().SetLocalScale(kChosenButtonScale);
    m_Table->Reposition();
    m_Highligher->transform().SetLocalPosition(HighlighterPositionFor(*m_Table, button));
    PresentLetter();
}

void WriteSceenScript::ChooseStripButton(int position) {
    if (!isTouchEnable) return;
    // No letter that way: nothing changes.
    if (position < 0 || position >= static_cast<int>(arrBottoRow.size())) return;
    isRadyToShowActionScreen = false;
    TableItemOnTap(*arrBottoRow[static_cast<std::size_t>(position)]);
}

void WriteSceenScript::LeftArrowButtonOnTap(GameObject&) { ChooseStripButton(iIndex - 1); }

void WriteSceenScript::RightArrowButtonOnTap(GameObject&) { ChooseStripButton(iIndex + 1); }

void WriteSceenScript::Update() {
    Settings& settings = Settings::get();
    if (settings.isGotThreeStars()) {
        settings.isGotThreeStars(false);
        Show(m_BackButton, false);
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
    Show(m_LineAlphabetContaimer, false);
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
    Show(m_BackButton, true);
    Invoke(kShowActionScreen, kAutoAdvanceDelay, [this] { ShowActionScreen(); });
}

void WriteSceenScript::ShowActionScreen() {
    CancelInvoke(kShowActionScreen);
    if (!Settings::get().bAutoPlay() || !isRadyToShowActionScreen) return;
    Show(m_LeftArrowButton, false);
    Show(m_RightArrowButton, false);
    // From the last letter, on to the first.
    if (iIndex >= 1 && iIndex + 1 >= iMaxIndexValues) iIndex = -1;
    RightArrowButtonOnTap(*m_RightArrowButton);
}

void WriteSceenScript::OpenPauseScreen() {
    Show(m_PauseScreen, true);
    isDrawEnable = false;
    Settings::get().isPauseScreenOpen = true;
    CancelInvoke(kShowActionScreen);
}

void WriteSceenScript::ClosePauseScreen() {
    Show(m_PauseScreen, false);
    isDrawEnable = true;
    Settings::get().isPauseScreenOpen = false;
}

void WriteSceenScript::BackButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kTapClip);
    OpenPauseScreen();
}

void WriteSceenScript::ResumeButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kTapClip);
    ClosePauseScreen();
}

void WriteSceenScript::ExitButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kTapClip);
    StartRoutine(LoadScene(0.1f, "ModeScene"));
}

Routine WriteSceenScript::LoadScene(float delay, std::string sceneName) {
    co_await Constants::LoadScene(delay, std::move(sceneName));
    Settings::get().isPauseScreenOpen = false;
}

void WriteSceenScript::PlaySoundClipFromResource(std::string_view path) { meadow::PlaySoundClipFromResource(path); }

}  // namespace meadow
