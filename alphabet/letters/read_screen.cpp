#include "alphabet/letters/read_screen.h"

#include <cctype>
#include <charconv>

#include "frame/kit/controller_helpers.h"
#include "alphabet/common/letter_strip.h"
#include "data/content/read_alphabet_manager.h"
#include "frame/back_key.h"
#include "frame/constants.h"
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

constexpr const char* kTap = "Sounds/onec/ButtonTap";
constexpr const char* kLetterClips = "Sounds/onec/a_z/";
constexpr const char* kWordClips = "Sounds/onec/a_z words/";
constexpr const char* kWordTextures = "FX/FX_Textures/word/";
constexpr const char* kBurst = "FX/FX_Prefabs/fx_read_amin";
constexpr const char* kDrawTopAlphabets = "DrawTopAlphabets";
constexpr const char* kVisiableButton = "VisiableButton";
constexpr const char* kShowActionScreen = "ShowActionScreen";

constexpr float kStripDelay = 0.5f;
constexpr float kRevealStep = 0.05f;
constexpr float kRevealFade = 0.05f;
constexpr float kFirstChoiceAfterReveal = 0.9f;
constexpr float kGrow = 0.2f;
constexpr Vec3 kChosenScale{1.5f, 1.5f, 1};
constexpr float kFadeIn = 0.5f;
constexpr float kTileStep = 0.11f;
constexpr float kTileSettle = 0.1f;
constexpr float kTouchAfterPresentation = 2;
constexpr float kAdvanceAfterTouch = 3.5f;
constexpr float kToMenuDelay = 0.1f;
constexpr float kBurstSeconds = 3.1f;
constexpr Vec3 kBurstAt{0, 0, -100};

void SetAlpha(Widget* widget, float alpha) {
    if (widget) widget->SetAlpha(alpha);
}

void FadeIn(Widget* widget) {
    if (widget) TweenAlpha::Begin(widget->gameObject(), kFadeIn, 1.0f)->method = Tweener::Method::EaseIn;
}

int ToInt(std::string_view text, int otherwise) {
    int value = otherwise;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : otherwise;
}

// The letter number of a read letter: the integer after "_" in its Id ("RID_07" is 7).
int LetterNumber(const ReadAlphabet& letter) {
    const std::string id = letter.Id().value_or("");
    const auto underscore = id.find('_');
    return underscore == std::string::npos ? -1 : ToInt(std::string_view(id).substr(underscore + 1), -1);
}

// A strip button's name is "<letter number>_<strip position>".
struct StripName {
    int n = -1;
    int p = -1;
};

StripName ParseStripName(const std::string& name) {
    const auto underscore = name.find('_');
    if (underscore == std::string::npos) return {};
    return {ToInt(std::string_view(name).substr(0, underscore), -1), ToInt(std::string_view(name).substr(underscore + 1), -1)};
}

}  // namespace

void ReadScreenScript::Awake() { EnsureLoopBGSoundManager(gameObject().world(), m_LoopBGSoundManager); }

void ReadScreenScript::Start() {
    Show(m_NameTableWidget, false);
    StartRoutine(OpeningSounds());

    ShowBackAndReplay(false);
    if (m_BackButton) Bind(*m_BackButton, [this](GameObject&) { BackButtonOnTap(); });
    if (m_ReplayButton) Bind(*m_ReplayButton, [this](GameObject&) { ReplayButtonOnTap(); });
    if (m_ExitButton) Bind(*m_ExitButton, [this](GameObject&) { ExitButtonOnTap(); });
    if (m_ResumeButton) Bind(*m_ResumeButton, [this](GameObject&) { ResumeButtonOnTap(); });
    if (m_spr_AlphabetImage)
        Bind(m_spr_AlphabetImage->gameObject(), [this](GameObject& picture) { AlphabetImageTap(picture); });
    loop_BG_Sound_Manager = FindLoopBGSoundManager(gameObject().world());

    isTouchEnable = false;
    SetAlpha(m_lbl_Alphabet, 0);
    SetAlpha(m_spr_AlphabetImage, 0);
    SetAlpha(m_lbl_For, 0);
    Show(m_LeftArrowButton, false);
    Show(m_RightArrowButton, false);

    Invoke(kDrawTopAlphabets, kStripDelay, [this] { DrawTopAlphabets(); });
    if (m_BackGround)
        m_BackGround->shader = Constants::isGreyscaleActiveted ? m_GreyscaleShader : m_UnlitTransparentColored;
}

Routine ReadScreenScript::OpeningSounds() {
    co_await Wait(0.1f);
    PlaySoundClipFromResource("Sounds/onec/Read");
    co_await Wait(1);
    PlaySoundClipFromResource("Sounds/onec/Alphabets");
}

void ReadScreenScript::ShowBackAndReplay(bool shown) {
    Show(m_BackButton, shown);
    Show(m_ReplayButton, shown);
}

// The strip: one button per visible letter, fading in one after the other; 0.9 s after the last
// the first letter grows and is presented.
void ReadScreenScript::DrawTopAlphabets() {
    ShowBackAndReplay(false);
    arrBottoRow.clear();
    if (!m_Table) return;
    const int w = LetterStripCellWidth(*m_Table);
    iMaxIndexValues = 0;
    float d = 0;
    GameObject* first = nullptr;
    World& world = gameObject().world();
    for (const auto& letter : ReadAlphabetManager::GetListReadAlphabetsCanShow()) {
        const int p = iMaxIndexValues;
        const int n = LetterNumber(*letter);
        GameObject* button = world.Instantiate(m_prfb_Alphabet, &m_Table->transform());
        if (!button) return;
        button->SetName(std::to_string(n) + "_" + std::to_string(p));
        button->transform().SetLocalPosition({});
        SetAlpha(LetterTileSprite(*button), 0);
        if (p == 0) {
            iIndex = 0;
            LoadQuation(n);
            first = button;
        }
        button->transform().SetLocalScale({1, 1, 1});
        const std::string name = letter->Name().value_or("");
        if (Sprite* sprite = LetterTileSprite(*button)) sprite->SetSpriteName(Constants::GetButtonBgFromLetter(Lower(name)));
        if (Label* label = LetterTileLabel(*button)) label->SetText(Upper(name));
        FitTileToStripCell(*button, w);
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
    if (!go || !m_Table) co_return;
    if (bAlpha) {
        TweenAlpha::Begin(*go, kRevealFade, 1.0f)->method = Tweener::Method::EaseIn;
        m_Table->Reposition();
    } else if (bScale) {
        TweenScale::Begin(*go, kGrow, kChosenScale)->method = Tweener::Method::EaseIn;
        co_await Wait(kGrow);
        if (!go || !m_Table) co_return;
        // The tween shows its last step after this frame's sequences; the strip is laid out for it now.
        go->transform().SetLocalScale(kChosenScale);
        m_Table->Reposition();
        if (m_Highligher) {
            m_Highligher->SetActive(true);
            m_Highligher->transform().SetLocalPosition(HighlighterPositionFor(*m_Table, *go));
        }
        StartRoutine(ReDrawAlphabet());
    }
}

void ReadScreenScript::LoadQuation(int n) {
    const std::string id = "RID_" + std::string(n <= 9 ? "0" : "") + std::to_string(n);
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
    PlaySoundClipFromResource(kTap);
    const StripName name = ParseStripName(button.name());
    if (name.p == iIndex || !isTouchEnable) return;
    CancelInvoke(kShowActionScreen);
    isTouchEnable = false;
    iIndex = name.p;
    LoadQuation(name.n);
    ChooseButton(button);
}

void ReadScreenScript::ChooseButton(GameObject& button) {
    for (GameObject* other : arrBottoRow) other->transform().SetLocalScale({1, 1, 1});
    button.transform().SetLocalScale(kChosenScale);
    if (m_Table) m_Table->Reposition();
    if (m_Highligher && m_Table) {
        m_Highligher->SetActive(true);
        m_Highligher->transform().SetLocalPosition(HighlighterPositionFor(*m_Table, button));
    }
    StartRoutine(ReDrawAlphabet());
}

void ReadScreenScript::LeftArrowButtonOnTap() {
    if (isTouchEnable && iIndex - 1 >= 0 && iIndex - 1 < static_cast<int>(arrBottoRow.size()))
        TableItemOnTap(*arrBottoRow[static_cast<std::size_t>(iIndex - 1)]);
}

void ReadScreenScript::RightArrowButtonOnTap() {
    if (isTouchEnable && iIndex + 1 >= 0 && iIndex + 1 < static_cast<int>(arrBottoRow.size()))
        TableItemOnTap(*arrBottoRow[static_cast<std::size_t>(iIndex + 1)]);
}

// Only the arrows that lead somewhere: none when there is a single letter.
void ReadScreenScript::ShowArrows() {
    Show(m_LeftArrowButton, false);
    Show(m_RightArrowButton, false);
    if (iMaxIndexValues <= 1) return;
    if (iIndex <= 0) {
        Show(m_RightArrowButton, true);
    } else if (iIndex < iMaxIndexValues - 1) {
        Show(m_LeftArrowButton, true);
        Show(m_RightArrowButton, true);
    } else {
        Show(m_LeftArrowButton, true);
    }
}

// The letter, then "for", then the picture and its word, letter by letter.
Routine ReadScreenScript::ReDrawAlphabet() {
    ShowBackAndReplay(false);
    if (m_spr_AlphabetImage && currentWord) {
        m_spr_AlphabetImage->SetSpriteName(currentWord->WordName().value_or(""));
        m_spr_AlphabetImage->MakePixelPerfect();
    }
    SetAlpha(m_lbl_Alphabet, 0);
    SetAlpha(m_spr_AlphabetImage, 0);
    SetAlpha(m_lbl_For, 0);
    if (m_NameTable)
        for (const auto& tile : m_NameTable->gameObject().children()) gameObject().world().Destroy(tile.get());
    co_await Wait(0.1f);

    if (m_lbl_Alphabet && currentReadAlphabet) m_lbl_Alphabet->SetText(currentReadAlphabet->Name().value_or(""));
    FadeIn(m_lbl_Alphabet);
    ShowArrows();
    if (currentReadAlphabet) PlaySoundClipFromResource(kLetterClips + currentReadAlphabet->ClipName().value_or(""));
    co_await Wait(1);

    FadeIn(m_lbl_For);
    PlaySoundClipFromResource("Sounds/onec/for");
    co_await Wait(0.4f);

    FadeIn(m_spr_AlphabetImage);
    co_await Wait(0.5f);

    if (!currentWord || !m_NameTable) co_return;
    PlaySoundClipFromResource(kWordClips + currentWord->WordClipName().value_or(""));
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
    TweenScale::Begin(*tile, kGrow, {1, 1, 1})->method = Tweener::Method::EaseIn;
    co_await Wait(delay + kTileSettle);
    if (m_NameTable) m_NameTable->Reposition();
}

void ReadScreenScript::VisiableButton() {
    CancelInvoke(kVisiableButton);
    isTouchEnable = true;
    ShowBackAndReplay(true);
    Invoke(kShowActionScreen, kAdvanceAfterTouch, [this] { ShowActionScreen(); });
}

// The auto-play advance: the next letter, or the first after the last.
void ReadScreenScript::ShowActionScreen() {
    CancelInvoke(kShowActionScreen);
    if (!Settings::get().bAutoPlay()) return;
    if (iMaxIndexValues <= 1) return;
    Show(m_LeftArrowButton, false);
    Show(m_RightArrowButton, false);
    if (iIndex - 1 >= 0 && iIndex + 1 >= iMaxIndexValues) iIndex = -1;
    RightArrowButtonOnTap();
}

void ReadScreenScript::NameOnTap(GameObject& tile) {
    const std::string letter = Upper(tile.name());
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') PlaySoundClipFromResource(kLetterClips + Lower(letter));
}

void ReadScreenScript::AlphabetImageTap(GameObject& picture) {
    if (!currentWord) return;
    const std::string clip = currentWord->WordClipName().value_or("");
    PlaySoundClipFromResource(kWordClips + clip);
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
        if (m_spr_AlphabetImage) particles->sortingOrder = m_spr_AlphabetImage->depth + 1;
    }
    world.Destroy(burst, kBurstSeconds);
}

void ReadScreenScript::BackButtonOnTap() {
    if (!isTouchEnable) return;
    CancelInvoke(kShowActionScreen);
    PlaySoundClipFromResource(kTap);
    Show(m_ExitScreen, true);
}

void ReadScreenScript::ResumeButtonOnTap() {
    PlaySoundClipFromResource(kTap);
    Show(m_ExitScreen, false);
}

void ReadScreenScript::ExitButtonOnTap() {
    PlaySoundClipFromResource(kTap);
    StartRoutine(LoadScene(kToMenuDelay, "ModeScene"));
}

void ReadScreenScript::ReplayButtonOnTap() {
    if (!isTouchEnable) return;
    CancelInvoke(kShowActionScreen);
    isTouchEnable = false;
    StartRoutine(ReDrawAlphabet());
}

Routine ReadScreenScript::LoadScene(float delay, std::string sceneName) {
    return Constants::LoadScene(delay, std::move(sceneName));
}

// The back key does not cancel a pending auto-play advance, unlike the back button.
void ReadScreenScript::Update() {
    if (!BackKeyDown(gameObject().world())) return;
    if (m_ExitScreen && m_ExitScreen->activeInHierarchy())
        Show(m_ExitScreen, false);
    else if (m_BackButton && m_BackButton->activeInHierarchy())
        Show(m_ExitScreen, true);
}

}  // namespace meadow
