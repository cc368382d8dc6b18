/*
 * Assembles the home scene and hands its parts to a SplashSceneScript, which runs everything
 * afterwards. Corner buttons hang from two pinned corner objects, while the logo, play button and
 * finger hang from the screen itself. Objects that the script's intro reveals later are switched
 * off here, and the parent section is built last and linked in through its manager.
 */
#include "alphabet/home/splash_scene.h"

#include "frame/kit/button.h"
#include "frame/kit/grown_up_hold.h"
#include "frame/kit/hint_finger.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "alphabet/common/alphabet_music.h"
#include "alphabet/home/home_links.h"
#include "alphabet/home/parent_section.h"
#include "alphabet/home/parent_section_scene.h"
#include "alphabet/home/splash_screen.h"

namespace meadow {
namespace {

// Offset from the top left corner; the right-hand buttons negate x, so 70 becomes -70 and both
// sides keep the same margin.
constexpr Vec3 kSplashSceneCornerButton{70, -70, 0};
constexpr float kSplashSecondCornerButtonX = 184;
constexpr Vec3 kHoldHintAt{-48, -62, 0};
constexpr Vec2 kLogoSize{720, 210};
constexpr Vec2 kPlaySize{200, 200};

// The play button sits in a holder whose top and bottom anchors the controller moves.
GameObject& AddPlayButton(GameObject& ui) {
    Widget& holder = AddContainer(ui, "PlayButtonAnchor", {}, kPlaySize);
    // Both anchors refer to the middle of the screen, 100 above and 100 below, which gives the 200
    // high box. SplashSceneScript::Start replaces both offsets with -160, so these hold only until
    // then.
    holder.SetAnchor(Side::Top, &ui, 0.5f, kPlaySize.y / 2);
    holder.SetAnchor(Side::Bottom, &ui, 0.5f, -kPlaySize.y / 2);
    return AddButton(holder.gameObject(), "PlayButton", {.sprite = "Button_Play_Big"}, {});
}

// The logo hangs from the top of the screen down to the anchors the controller sets.
GameObject& AddLogo(GameObject& ui) {
    Widget& logo = AddContainer(ui, "LogoWidget", {}, kLogoSize);
    AddSprite(logo.gameObject(), "Logo", "Logo_Alphabet", {}, look::kContentDepth);
    // Hidden before it is anchored: anchoring an object that is shown registers it with the
    // layout at once, and a scene left before the logo ever shows would not unregister it.
    logo.gameObject().SetActive(false);
    logo.SetAnchor(Side::Top, &ui, 1, 0);
    // SplashSceneScript::Start changes this offset to -110, which lowers the logo's bottom edge
    // below the middle of the screen.
    logo.SetAnchor(Side::Bottom, &ui, 0.5f, 0);
    return logo.gameObject();
}

// Letters that once danced under the logo; the screen hides them.
GameObject& AddDecorativeLetters(GameObject& ui) {
    Widget& letters = AddContainer(ui, "Animation_abcdefg", {0, -20, 0}, {700, 80});
    AddLabel(letters.gameObject(), "Letters", "a b c d e f g", look::kTitleSize, look::kTitle, {}, look::kContentDepth);
    return letters.gameObject();
}

GameObject& AddGrownUpButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at) {
    GameObject& button = AddButton(parent, name, {.sprite = sprite}, at);
    // The button depends on this part: BindGrownUpButton looks for a GrownUpHold on it and binds
    // nothing when there is none, leaving both the plain tap and the hold without an answer.
    AddGrownUpHold(button, look::kAboveContentDepth, kHoldHintAt, Pivot::TopLeft);
    return button;
}

}  // namespace

void BuildSplashScene(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Meadow");
    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    GameObject& topRight = PinToScreen(ui, "TopRight", {1, 1});

    auto* screen = ui.AddChild("SplashScene").AddComponent<SplashSceneScript>();
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    screen->m_BackGround = ScreenBackground(ui);
    // Both shaders are supplied because SplashSceneScript::Start picks one for the background,
    // according to Constants::isGreyscaleActiveted.
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_GreyscaleShader = kGreyscaleShader;
    screen->moreAppsAddress = DefaultMoreAppsAddress();
    screen->sampleClipAddress = DefaultSampleClipAddress();

    screen->m_LogoWidget = &AddLogo(ui);
    screen->m_Animation_abcdefg_Object = &AddDecorativeLetters(ui);
    screen->m_PlayButton = &AddPlayButton(ui);

    screen->m_ParentSectionButton = &AddGrownUpButton(topLeft, "ParentSectionButton", "Button_Parent", kSplashSceneCornerButton);
    screen->m_MoreButton = &AddGrownUpButton(topLeft, "MoreButton", "Button_More",
                                             {kSplashSecondCornerButtonX, kSplashSceneCornerButton.y, 0});
    // IntroSequence switches this on together with the music button, 0.2 s after the logo. The
    // parent section button stays on from the start.
    screen->m_MoreButton->SetActive(false);

    // Start reads the Toggle on this object and sets it from the stored music choice, so the
    // picture matches the setting before the button is shown.
    screen->m_SoundButton = &AddToggleButton(topRight, "SoundButton", "Button_Music_Off", "Button_Music_On",
                                             {-kSplashSceneCornerButton.x, kSplashSceneCornerButton.y, 0});
    screen->m_SoundButton->SetActive(false);
    screen->m_LoadSoundButton = &AddButton(topRight, "LoadSoundButton", {.sprite = "Button_Listen"},
                                           {-kSplashSecondCornerButtonX, kSplashSceneCornerButton.y, 0});

    screen->m_FingerPoint = &AddHintFinger(ui);

    ParentSectionManagerScript& parentSection = AddParentSection(ui);
    screen->_ParentSectionScript = &parentSection;
    // The script's Update checks this panel and the detail screen and leaves the back key alone
    // while either is shown; without these links the quit question would come up over an open
    // parent section.
    screen->m_ParentSectionContainer = parentSection.m_ParentSectionContainer;
    screen->m_DetailScreen = parentSection.m_DetailScreen;
}

}  // namespace meadow
