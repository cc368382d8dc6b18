// What the child sees and hears, from the moment the scene starts (N visible letters; 26 give the
// times in brackets):
//  1. 0 s: the word tiles' holder, back, replay and both arrows hidden; the big letter, "for" and
//     the picture fully transparent; taps on the strip, arrows, back and replay are not taken.
//  2. 0.1 s: "Read" is heard; 1 s later (1.1 s) "Alphabets".
//  3. 0.5 s: the strip is built, its buttons fading in one after the other, 0.05 s apart, each
//     over 0.05 s.
//  4. 0.5 + N x 0.05 + 0.9 s (2.7 s), 0.95 s after the last button began: the first button grows
//     to 1.5 times over 0.2 s; then the glow marks it and its presentation begins (2.9 s).
// A presentation, from its start p (a strip tap, an arrow, the replay or auto-play start one):
//  5. p: back and replay hidden, the word's picture set, letter, "for" and picture transparent,
//     the tiles of the word before gone.
//  6. p + 0.1 s: the letter fades in over 0.5 s and is heard; the arrows that lead somewhere show.
//  7. p + 1.1 s: "for" fades in and is heard.
//  8. p + 1.5 s: the picture fades in over 0.5 s.
//  9. p + 2.0 s: the word is heard and laid out in tiles, one every 0.11 s, each growing over 0.2 s.
// 10. p + 4.0 s: taps are taken again; back and replay show.
// 11. p + 7.5 s, in auto-play: the next letter is presented (the first after the last).
// At any time a word tile says its letter, and the picture its word with a burst of the word's
// picture that lasts 3.1 s. Back opens the exit panel (and cancels the auto-play advance); exit
// goes to the activity menu 0.1 s later.
#include "alphabet/letters/read_screen.h"

#include "alphabet/common/letter_ids.h"
#include "alphabet/common/letter_strip.h"
#include "data/content/read_alphabet_manager.h"
#include "frame/back_key.h"
#include "frame/constants.h"
#include "frame/kit/bind_taps.h"
#include "frame/kit/controller_helpers.h"
#include "frame/kit/scene_references.h"
#include "frame/loop_bg_sound_manager.h"
#include "frame/play_sound_clip.h"
#include "frame/settings.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "platform/render/particle_system.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// The waits of the timeline above, in seconds.
constexpr float kReadClipAt = 0.1f;
constexpr float kReadAlphabetsClipAfter = 1;
constexpr float kStripAt = 0.5f;
constexpr float kRevealStep = 0.05f;
constexpr float kRevealFade = 0.05f;
constexpr float kFirstChoiceAfterReveal = 0.9f;
constexpr float kReadGrow = 0.2f;
constexpr float kLetterAfterStart = 0.1f;
constexpr float kForAfterLetter = 1;
constexpr float kPictureAfterFor = 0.4f;
constexpr float kWordAfterPicture = 0.5f;
constexpr float kFadeIn = 0.5f;
constexpr float kTileStep = 0.11f;
constexpr float kTileSettle = 0.1f;
constexpr float kTouchAfterPresentation = 2;
constexpr float kAdvanceAfterTouch = 3.5f;
constexpr float kReadToMenuDelay = 0.1f;
constexpr float kBurstSeconds = 3.1f;

constexpr const char* kReadTap = "Sounds/onec/ButtonTap";
constexpr const char* kReadLetterClips = "Sounds/onec/a_z/";
constexpr const char* kReadWordClips = "Sounds/onec/a_z words/";
constexpr const char* kWordTextures = "FX/FX_Textures/word/";
constexpr const char* kBurst = "FX/FX_Prefabs/fx_read_amin";
constexpr const char* kReadDrawTopAlphabets = "DrawTopAlphabets";
constexpr const char* kVisiableButton = "VisiableButton";
constexpr const char* kReadShowActionScreen = "ShowActionScreen";
constexpr Vec3 kBurstAt{0, 0, -100};

void FadeIn(Widget& widget) { TweenAlpha::Begin(widget.gameObject(), kFadeIn, 1.0f)->method = Tweener::Method::EaseIn; }

}  // namespace

void ReadScreenScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void ReadScreenScript::Start() {
    if (!SceneReferencesSet(*this, "ReadScreenScript",
                            {{"m_NameTableWidget", m_NameTableWidget}, {"m_BackGround", m_BackGround},
                             {"m_spr_AlphabetImage", m_spr_AlphabetImage}, {"m_lbl_Alphabet", m_lbl_Alphabet},
                             {"m_lbl_For", m_lbl_For}, {"m_NameTable", m_NameTable},
                             {"m_LeftArrowButton", m_LeftArrowButton}, {"m_RightArrowButton", m_RightArrowButton},
                             {"m_Highligher", m_Highligher}, {"m_Table", m_Table}, {"m_ExitScreen", m_ExitScreen},
                             {"m_ExitButton", m_ExitButton}, {"m_ResumeButton", m_ResumeButton},
                             {"m_BackButton", m_BackButton}, {"m_ReplayButton", m_ReplayButton}}))
        return;
    m_NameTableWidget->SetActive(false);
    StartRoutine(OpeningSounds());

    ShowBackAndReplay(false);
    BindTaps(*this, {{m_BackButton, &ReadScreenScript::BackButtonOnTap},
                     {m_ReplayButton, &ReadScreenScript::ReplayButtonOnTap},
                     {m_ExitButton, &ReadScreenScript::ExitButtonOnTap},
                     {m_ResumeButton, &ReadScreenScript::ResumeButtonOnTap},
                     {&m_spr_AlphabetImage->gameObject(), &ReadScreenScript::AlphabetImageTap},
                     {m_LeftArrowButton, &ReadScreenScript::LeftArrowButtonOnTap},
                     {m_RightArrowButton, &ReadScreenScript::RightArrowButtonOnTap}});
    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());

    isTouchEnable = false;
    m_lbl_Alphabet->SetAlpha(0);
    m_spr_AlphabetImage->SetAlpha(0);
    m_lbl_For->SetAlpha(0);
    m_LeftArrowButton->SetActive(false);
    m_RightArrowButton->SetActive(false);

    Invoke(kReadDrawTopAlphabets, kStripAt, [this] { DrawTopAlphabets(); });
    m_BackGround->shader = Constants::isGreyscaleActiveted ? m_GreyscaleShader : m_UnlitTransparentColored;
}

Routine ReadScreenScript::OpeningSounds() {
    co_await Wait(kReadClipAt);
    PlaySoundClipFromResource("Sounds/onec/Read");
    co_await Wait(kReadAlphabetsClipAfter);
    PlaySoundClipFromResource("Sounds/onec/Alphabets");
}

void ReadScreenScript::ShowBackAndReplay(bool shown) {
    m_BackButton->SetActive(shown);
    m_ReplayButton->SetActive(shown);
}

void ReadScreenScript::DrawTopAlphabets() {
    ShowBackAndReplay(false);
    arrBottoRow.clear();
    const int w = LetterStripCellWidth(*m_Table);
    iMaxIndexValues = 0;
    float d = 0;
    GameObject* first = nullptr;
    for (const auto& letter : ReadAlphabetManager::GetListReadAlphabetsCanShow()) {
        const int p = iMaxIndexValues;
        const int n = LetterNumberOfId(letter->Id().value_or(""));
        const std::string name = letter->Name().value_or("");
        GameObject* button = AddStripButton(m_prfb_Alphabet, *m_Table, {n, p}, Lower(name), Upper(name), w);
        if (!button) return;
        if (p == 0) {
            iIndex = 0;
            LoadQuation(n);
            first = button;
        }
        Bind(*button, [this](GameObject& tapped) { TableItemOnTap(tapped); });
        arrBottoRow.push_back(button);
        StartRoutine(AlphabetScaleAni(d, button, true, false));
        ++iMaxIndexValues;
        d += kRevealStep;
        m_Table->Reposition();
    }
    if (first) StartRoutine(AlphabetScaleAni(d + kFirstChoiceAfterReveal, first, false, true));
    m_Table->Reposition();
}

Routine ReadScreenScript::AlphabetScaleAni(float delay, Ref<GameObject> go, bool bAlpha, bool bScale) {
    co_await Wait(delay);
    if (!go) co_return;
    if (bAlpha) {
        TweenAlpha::Begin(*go, kRevealFade, 1.0f)->method = Tweener::Method::EaseIn;
        m_Table->Reposition();
    } else if (bScale) {
        TweenScale::Begin(*go, kReadGrow, kChosenTileScale)->method = Tweener::Method::EaseIn;
        co_await Wait(kReadGrow);
        if (!go) co_return;
        // The tween shows its last step after this frame's sequences; the strip is laid out for it now.
        go->transform().SetLocalScale(kChosenTileScale);
        MarkStripButton(*m_Table, *m_Highligher, *go);
        StartRoutine(ReDrawAlphabet());
    }
}

void ReadScreenScript::LoadQuation(int n) {
    const std::string id = LetterId(kReadLetterIdPrefix, n);
    currentReadAlphabet = ReadAlphabetManager::GetReadAlphabetById(id);
    currentWord = nullptr;
    if (!currentReadAlphabet) {
        log::Warning("no read letter " + id);
        return;
    }
    const auto words = currentReadAlphabet->GetListWordsCanShow();
    if (!words.empty()) currentWord = words[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(words.size())))];
}

void ReadScreenScript::TableItemOnTap(GameObject& button) {
    PlaySoundClipFromResource(kReadTap);
    const StripPlace place = ParseStripButtonName(button.name());
    if (place.position == iIndex || !isTouchEnable) return;
    CancelInvoke(kReadShowActionScreen);
    isTouchEnable = false;
    iIndex = place.position;
    LoadQuation(place.letterNumber);
    ChooseStripButton(*m_Table, *m_Highligher, arrBottoRow, button);
    StartRoutine(ReDrawAlphabet());
}

void ReadScreenScript::ChooseStripPosition(int position) {
    if (isTouchEnable && position >= 0 && position < static_cast<int>(arrBottoRow.size()))
        TableItemOnTap(*arrBottoRow[static_cast<std::size_t>(position)]);
}

void ReadScreenScript::LeftArrowButtonOnTap(GameObject&) { ChooseStripPosition(iIndex - 1); }

void ReadScreenScript::RightArrowButtonOnTap(GameObject&) { ChooseStripPosition(iIndex + 1); }

// Only the arrows that lead somewhere: none when there is a single letter.
void ReadScreenScript::ShowArrows() {
    if (iMaxIndexValues <= 1) {
        m_LeftArrowButton->SetActive(false);
        m_RightArrowButton->SetActive(false);
        return;
    }
    ShowStripArrows(*m_LeftArrowButton, *m_RightArrowButton, iIndex, iMaxIndexValues);
}

Routine ReadScreenScript::ReDrawAlphabet() {
    ShowBackAndReplay(false);
    if (currentWord) {
        m_spr_AlphabetImage->SetSpriteName(currentWord->WordName().value_or(""));
        m_spr_AlphabetImage->MakePixelPerfect();
    }
    m_lbl_Alphabet->SetAlpha(0);
    m_spr_AlphabetImage->SetAlpha(0);
    m_lbl_For->SetAlpha(0);
    for (const auto& tile : m_NameTable->gameObject().children()) gameObject().world().Destroy(tile.get());
    co_await Wait(kLetterAfterStart);

    if (currentReadAlphabet) m_lbl_Alphabet->SetText(currentReadAlphabet->Name().value_or(""));
    FadeIn(*m_lbl_Alphabet);
    ShowArrows();
    if (currentReadAlphabet) PlaySoundClipFromResource(kReadLetterClips + currentReadAlphabet->ClipName().value_or(""));
    co_await Wait(kForAfterLetter);

    FadeIn(*m_lbl_For);
    PlaySoundClipFromResource("Sounds/onec/for");
    co_await Wait(kPictureAfterFor);

    FadeIn(*m_spr_AlphabetImage);
    co_await Wait(kWordAfterPicture);

    if (!currentWord) co_return;
    PlaySoundClipFromResource(kReadWordClips + currentWord->WordClipName().value_or(""));
    float t = 0;
    World& world = gameObject().world();
    for (const char c : currentWord->WordName().value_or("")) {
        const std::string character(1, c);
        GameObject* tile = world.Instantiate(m_prfb_Alphabet, &m_NameTable->transform());
        if (!tile) break;
        tile->SetName(character);
        tile->transform().SetLocalPosition({});
        tile->transform().SetLocalScale({1, 0, 1});
        if (Sprite* sprite = LetterTileSprite(*tile)) sprite->SetSpriteName(Constants::GetButtonBgFromLetter(Lower(character)));
        if (Label* label = LetterTileLabel(*tile)) label->SetText(Upper(character));
        Bind(*tile, [this](GameObject& tapped) { NameOnTap(tapped); });
        StartRoutine(GrowTile(t, tile));
        t += kTileStep;
    }
    m_NameTable->Reposition();
    Invoke(kVisiableButton, kTouchAfterPresentation, [this] { VisiableButton(); });
}

Routine ReadScreenScript::GrowTile(float delay, Ref<GameObject> tile) {
    co_await Wait(delay);
    if (!tile) co_return;
    TweenScale::Begin(*tile, kReadGrow, {1, 1, 1})->method = Tweener::Method::EaseIn;
    co_await Wait(delay + kTileSettle);
    m_NameTable->Reposition();
}

void ReadScreenScript::VisiableButton() {
    CancelInvoke(kVisiableButton);
    isTouchEnable = true;
    ShowBackAndReplay(true);
    Invoke(kReadShowActionScreen, kAdvanceAfterTouch, [this] { ShowActionScreen(); });
}

// The auto-play advance: the next letter, or the first after the last.
void ReadScreenScript::ShowActionScreen() {
    CancelInvoke(kReadShowActionScreen);
    if (!Settings::get().bAutoPlay()) return;
    if (iMaxIndexValues <= 1) return;
    m_LeftArrowButton->SetActive(false);
    m_RightArrowButton->SetActive(false);
    if (iIndex - 1 >= 0 && iIndex + 1 >= iMaxIndexValues) iIndex = -1;
    RightArrowButtonOnTap(*m_RightArrowButton);
}

void ReadScreenScript::NameOnTap(GameObject& tile) {
    const std::string letter = Upper(tile.name());
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') PlaySoundClipFromResource(kReadLetterClips + Lower(letter));
}

void ReadScreenScript::AlphabetImageTap(GameObject& picture) {
    if (!currentWord) return;
    const std::string clip = currentWord->WordClipName().value_or("");
    PlaySoundClipFromResource(kReadWordClips + clip);
    const std::string texture = kWordTextures + clip;
    if (Resources::Shared().Resolve(texture)) fx_read = texture;
    World& world = gameObject().world();
    GameObject* burst = world.Instantiate(kBurst, &picture.transform());
    if (!burst) return;
    burst->SetName("fx_stars");
    burst->transform().SetLocalPosition(kBurstAt);
    // The effect's sizes are UI units already, so it keeps its own scale.
    burst->transform().SetLocalScale({1, 1, 1});
    if (auto* particles = burst->GetComponent<ParticleSystem>()) {
        if (!fx_read.empty()) particles->settings.texture = fx_read;
        // Over the picture, but under the exit panel that may open while it flies.
        particles->sortingOrder = m_spr_AlphabetImage->depth + 1;
    }
    world.Destroy(burst, kBurstSeconds);
}

void ReadScreenScript::BackButtonOnTap(GameObject&) {
    if (!isTouchEnable) return;
    CancelInvoke(kReadShowActionScreen);
    PlaySoundClipFromResource(kReadTap);
    m_ExitScreen->SetActive(true);
}

void ReadScreenScript::ResumeButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kReadTap);
    m_ExitScreen->SetActive(false);
}

void ReadScreenScript::ExitButtonOnTap(GameObject&) {
    PlaySoundClipFromResource(kReadTap);
    StartRoutine(LoadScene(kReadToMenuDelay, "ModeScene"));
}

void ReadScreenScript::ReplayButtonOnTap(GameObject&) {
    if (!isTouchEnable) return;
    CancelInvoke(kReadShowActionScreen);
    isTouchEnable = false;
    StartRoutine(ReDrawAlphabet());
}

Routine ReadScreenScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

// The back key does not cancel a pending auto-play advance, unlike the back button.
void ReadScreenScript::Update() {
    HandleBackKey(gameObject().world(), {{m_ExitScreen, [this] { m_ExitScreen->SetActive(false); }}}, [this] {
        if (m_BackButton->activeInHierarchy()) m_ExitScreen->SetActive(true);
    });
}

}  // namespace meadow
