/*
 * Assembles the memory home as a tree of objects and hands its parts to a SplashScript, which
 * supplies the behaviour. BuildSplashScreenScene makes the screen, the initializer and the script
 * first, because the four card builders write their panels and buttons straight into the script's
 * fields. SplashScript::Start checks those fields together and binds no button if one is missing,
 * so a part removed here has to leave that check too.
 */
#include "memory/home/splash_scene.h"

#include "frame/game_initializer.h"
#include "frame/game_manager.h"
#include "frame/kit/button.h"
#include "frame/kit/grown_up_hold.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "memory/adverts/ad_service_template.h"
#include "memory/common/memory_music.h"
#include "memory/common/memory_sounds.h"
#include "memory/home/home_links.h"
#include "memory/home/home_texts.h"
#include "memory/home/splash_screen.h"

namespace meadow {
namespace {

// The steps of two keep the panels' depths distinct, from the settings up to the privacy notice.
constexpr int kSettingsDepth = 20;
constexpr int kHelpDepth = 22;
constexpr int kQuitDepth = 24;
constexpr int kPrivacyDepth = 26;

constexpr Vec3 kLogoAt{0, 160, 0};
constexpr Vec3 kPlayAt{0, -140, 0};
// Measured from the top right corner, so negative values move the button inwards, left and down.
constexpr Vec3 kSplashSceneCornerButton{-70, -70, 0};

// The settings card: two switches with their names, then three round buttons with captions.
constexpr float kSplashTitleBelowTop = 80;
constexpr Vec2 kSettingsSize{660, 480};
constexpr float kSwitchNameX = -120;
constexpr float kSwitchX = 130;
constexpr float kSoundsY = 65;
constexpr float kMusicY = -25;
constexpr Vec2 kSwitchSize{180, 80};
constexpr float kRoundButtonsY = -115;
// The three buttons stand at x -190, 0 and 190.
constexpr float kRoundButtonsApart = 190;
// Captions land at y -115 - 65 = -180.
constexpr float kCaptionBelow = 65;
constexpr Vec3 kHoldHintAt{0, 70, 0};

constexpr Vec2 kHelpSize{860, 560};
constexpr Vec2 kPrivacySize{860, 560};
// Taken off both sides: a card 860 wide leaves 860 - 2 * 120 = 620 for the text.
constexpr float kBodyWidthInside = 120;  // the body text keeps this far from the card's sides
constexpr float kBodyY = -15;
constexpr float kBodySize = 27;
// Counted from the body's y, which puts the okay button at -15 - 200 = -215.
constexpr float kOkayBelowBody = 200;

constexpr float kQuitButtonsY = -80;
constexpr float kQuitButtonsApart = 150;

// Carries the name GameInitializer uses for the game manager, so the two have to stay the same
// constant.
Template GameManagerTemplate() {
    return {GameInitializer::kGameManagerName, [](GameObject& object) { object.AddComponent<GameManager>(); }};
}

// The width limit comes from the card's own size, so pass the same size the card was built with.
Label& SplashAddBody(GameObject& card, const std::string& text, Vec2 cardSize) {
    Label& body = AddLabel(card, "Body", text, kBodySize, look::kInk, {0, kBodyY, 0}, look::kContentDepth + 1);
    body.SetBold(false);
    body.SetMaxWidth(cardSize.x - 2 * kBodyWidthInside);
    return body;
}

// The caption is a child of the card, not of the button. SplashScript looks for the first label
// inside the button to write "ON" or "OFF", and a caption placed there could be overwritten
// instead.
GameObject& AddSwitch(GameObject& card, const std::string& name, const std::string& caption, float y) {
    AddLabel(card, name + "Name", caption, look::kButtonTextSize, look::kInk, {kSwitchNameX, y, 0},
             look::kContentDepth + 1);
    // "ON" is only the starting text; SplashScript::Start replaces it with the stored setting.
    return AddButton(card, name, {.sprite = "Button_Green", .size = kSwitchSize, .text = "ON",
                                  .depth = look::kContentDepth + 1},
                     {kSwitchX, y, 0});
}

// The sprite's own size is used, as no size is given. With grownUpsOnly the button also gets a
// hold component and its hint.
GameObject& AddRoundButton(GameObject& card, const std::string& name, const std::string& sprite,
                           const std::string& caption, float x, bool grownUpsOnly) {
    GameObject& button = AddButton(card, name, {.sprite = sprite, .depth = look::kContentDepth + 1},
                                   {x, kRoundButtonsY, 0});
    AddLabel(card, name + "Caption", caption, look::kSmallTextSize, look::kInk,
             {x, kRoundButtonsY - kCaptionBelow, 0}, look::kContentDepth + 1);
    // SplashScript::BindGrownUpButton fetches this component from the button and does nothing
    // without it, so a button bound that way needs grownUpsOnly set to true.
    if (grownUpsOnly) AddGrownUpHold(button, look::kContentDepth + 3, kHoldHintAt, Pivot::Bottom);
    return button;
}

// The card's panel and close button come back from AddOverlayCard; the panel is what the script
// shows and hides, while the contents go on the card inside it.
void AddSettings(GameObject& ui, SplashScript& screen) {
    const OverlayCard settings = AddOverlayCard(
        ui, "SettingsScreen", kSettingsDepth,
        {.sprite = "Panel_Purple", .size = kSettingsSize, .title = home_texts::kSettingsTitle,
         .titleBelowTop = kSplashTitleBelowTop, .closeButton = "StngCloseButton"});
    screen.m_SettingsScreen = settings.panel;
    screen.m_StngCloseButton = settings.closeButton;
    GameObject& card = *settings.card;
    screen.m_SFXButton = &AddSwitch(card, "SFXButton", home_texts::kSounds, kSoundsY);
    screen.m_MusicButton = &AddSwitch(card, "MusicButton", home_texts::kMusic, kMusicY);
    screen.m_RateUs = &AddRoundButton(card, "RateUs", "Button_Rate", home_texts::kRateUs, -kRoundButtonsApart, true);
    screen.m_MoreAppsButton = &AddRoundButton(card, "MoreAppsButton", "Button_More", home_texts::kMoreApps, 0, true);
    // False because this one opens the help inside the game and is bound as an ordinary tap.
    screen.m_HowToPlayButton = &AddRoundButton(card, "HowToPlayButton", "Button_Help", home_texts::kHowToPlay,
                                               kRoundButtonsApart, false);
}

void AddHelp(GameObject& ui, SplashScript& screen) {
    const OverlayCard help = AddOverlayCard(
        ui, "HelpScreen", kHelpDepth,
        {.sprite = "Panel_Blue", .size = kHelpSize, .title = home_texts::kHelpTitle, .titleBelowTop = kSplashTitleBelowTop,
         .closeButton = "HelpCloseButton"});
    screen.m_HelpScreen = help.panel;
    screen.m_HelpCloseButton = help.closeButton;
    // kHelpSize is used for both the card and the text width, so resizing the card rewraps the
    // text with it.
    SplashAddBody(*help.card, home_texts::kHelp, kHelpSize);
}

// Has no close button: the question is left through Yes, No or the back key. No size is given
// either, so the card takes the overlay's default.
void AddQuitQuestion(GameObject& ui, SplashScript& screen) {
    const OverlayCard quit = AddOverlayCard(ui, "AlertScreen", kQuitDepth,
                                            {.sprite = "Panel_Orange", .title = home_texts::kQuitQuestion});
    screen.m_AlertScreen = quit.panel;
    screen.m_YesButton = &AddButton(*quit.card, "YesButton", {.sprite = "Button_Orange", .text = home_texts::kYes},
                                    {-kQuitButtonsApart, kQuitButtonsY, 0});
    screen.m_NoButton = &AddButton(*quit.card, "NoButton", {.sprite = "Button_Green", .text = home_texts::kNo},
                                   {kQuitButtonsApart, kQuitButtonsY, 0});
}

// Its only button is the okay button. SplashScript::Start opens the panel when the stored flag
// says it has not been shown yet.
void AddPrivacyNotice(GameObject& ui, SplashScript& screen) {
    const OverlayCard privacy = AddOverlayCard(ui, "PrivacyContainer", kPrivacyDepth,
                                               {.sprite = "Panel_Green", .size = kPrivacySize,
                                                .title = home_texts::kPrivacyTitle, .titleBelowTop = kSplashTitleBelowTop});
    screen.m_PrivacyContainer = privacy.panel;
    SplashAddBody(*privacy.card, home_texts::kPrivacy, kPrivacySize);
    screen.m_PrivacyOkayButton = &AddButton(*privacy.card, "PrivacyOkayButton",
                                            {.sprite = "Button_Green", .text = home_texts::kPrivacyOkay},
                                            {0, kBodyY - kOkayBelowBody, 0});
}

}  // namespace

// Sets the scene up without starting anything: music, labels and taps wait for the script's own
// Awake and Start.
void BuildSplashScreenScene(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Memory");
    GameObject& topRight = PinToScreen(ui, "TopRight", {1, 1});

    // The initializer gets templates rather than finished objects, so this scene does not create
    // the managers itself.
    auto* initializer = ui.AddChild("GameInitializer").AddComponent<GameInitializer>();
    initializer->m_GameManager = GameManagerTemplate();
    initializer->m_AdServiceManager = AdServiceManagerTemplate();

    auto* screen = ui.AddChild("SplashScreen").AddComponent<SplashScript>();
    // SplashScript::Awake uses this template to make sure the music object exists, so it has to be
    // set before Awake runs.
    screen->m_LoopBGSoundManager = MemoryMusicTemplate();
    // The sound manager is a persistent object: a later visit gets the existing one back instead
    // of a second.
    screen->soundManager = EnsureMemorySoundManager(world);
    screen->rateUsAddress = kRateUsAddress;
    screen->moreAppsAddress = kMoreAppsAddress;

    AddSprite(ui, "Logo", "Logo_Memory", kLogoAt, look::kContentDepth);
    screen->m_PlayButton = &AddButton(ui, "PlayButton", {.sprite = "Button_Play_Big"}, kPlayAt);
    // Hangs on topRight rather than ui, so it follows the screen's corner.
    screen->m_SettingsButton = &AddButton(topRight, "SettingsButton", {.sprite = "Button_Settings"}, kSplashSceneCornerButton);

    AddSettings(ui, *screen);
    AddHelp(ui, *screen);
    AddQuitQuestion(ui, *screen);
    AddPrivacyNotice(ui, *screen);
}

}  // namespace meadow
