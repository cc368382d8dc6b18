/*
 * Builds the match set-up screen in code: it creates the objects, places them and stores pointers
 * to them in the scripts that run the screen. BuildGameModeScene makes the root, the sound
 * manager, the main panel and the GameModeScript, then hands that script to helpers that each add
 * one part and fill in its fields. The overlays hang from the root beside the main panel, not
 * inside it. Positions are offsets from the parent's centre unless a part is pinned, with y
 * growing upwards. Nothing here reacts to taps; the scripts do that through the pointers stored
 * here.
 */
#include "memory/setup/game_mode_scene.h"

#include <string>

#include "frame/kit/button.h"
#include "frame/kit/letter_keyboard.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "memory/common/avatars.h"
#include "memory/common/memory_sounds.h"
#include "memory/setup/avatar_select.h"
#include "memory/setup/card_per_player_panel.h"
#include "memory/setup/game_mode_screen.h"
#include "memory/setup/setup_texts.h"
#include "memory/setup/user_select.h"
#include "memory/tournament/tournament_help.h"
#include "memory/tournament/tournament_panels.h"
#include "platform/ui/blocker.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

// Panel depths, a higher one lying in front. Two more panels are placed from these values: the
// tournament's progress at 25 + 1 = 26, just over the tournament screen, and the tournament help
// at 30, level with the alert.
constexpr int kAvatarPickerDepth = 10;
constexpr int kCardsDepth = 20;
constexpr int kTournamentDepth = 25;
constexpr int kAlertDepth = 30;
constexpr int kNameDepth = 40;

// Measured from the top-left pin: 70 to the right and 70 down.
constexpr Vec3 kGameModeSceneCornerButton{70, -70, 0};

// The levels: three buttons on a bar, the marker under it.
constexpr Vec3 kLevelsAt{0, 280, 0};
// Holds the three 200-wide buttons at -220, 0 and 220: they reach from -320 to 320, which leaves
// 10 free at each end of the 660 and 20 between neighbours.
constexpr Vec2 kLevelsSize{660, 90};
constexpr float kLevelsApart = 220;
constexpr Vec2 kLevelButtonSize{200, 80};
// Puts the marker's centre at 280 - 65 = 215.
constexpr float kMarkerBelowBar = 65;
constexpr float kMarkerSize = 60;
constexpr Vec3 kSelectPlayerAt{0, 170, 0};
constexpr float kSelectPlayerSize = 34;

// The players' rows.
constexpr Vec3 kGameModeRowsAt{-190, 125, 0};
constexpr Vec2 kGameModeRowPadding{0, 5};
constexpr Vec2 kGameModeRowSize{540, 82};
// These parts are placed from the centre of a 540-wide row, whose edges are at -270 and 270: the
// check box at -225, the name field from -185 to 115 and the avatar from 179 to 251. Widening one
// means checking its neighbours.
constexpr Vec3 kGameModeCheckBoxAt{-225, 0, 0};
constexpr Vec3 kNameFieldAt{-35, 0, 0};
constexpr Vec2 kNameFieldSize{300, 70};
constexpr float kGameModeNameSize = 36;
constexpr Vec3 kGameModeRowAvatarAt{215, 0, 0};
constexpr Vec2 kGameModeAvatarSize{72, 72};

// The tournament and go, right of the rows.
constexpr Vec3 kTournamentBoxAt{215, 40, 0};
// The tournament button, its info button, the one-card mark and the go button share x = 365, so
// they form one column; moving it means changing all four.
constexpr Vec3 kTournamentButtonAt{365, 40, 0};
constexpr Vec2 kTournamentButtonSize{220, 84};
constexpr float kTournamentTextSize = 30;
constexpr Vec3 kTournamentInfoAt{365, 120, 0};
constexpr float kTournamentInfoScale = 0.8f;
constexpr Vec3 kOneCardMarkAt{365, -90, 0};
constexpr float kOneCardMarkSize = 24;
constexpr Vec3 kGoAt{365, -160, 0};
constexpr Vec2 kGoSize{220, 90};

// The avatar picker: a strip of the four pictures and a close button, moved to the row's height.
// It sits right of the rows' avatars, so the row's own stays in sight.
constexpr Vec3 kPickerAt{270, 0, 0};
// Around x = 270 the strip runs from 70 to 470. A row's avatar is centred at -190 + 215 = 25 and
// ends at 61, so 9 units stay free between them.
constexpr Vec2 kPickerSize{400, 96};
// The picture centres fall at -150, -72, 6 and 84. Being 70 wide, they stand 8 apart and the last
// ends at 119, before the close button centred at 155.
constexpr float kPickerFirstX = -150;
constexpr float kPickerStep = 78;
constexpr Vec2 kPickerAvatarSize{70, 70};
constexpr Vec3 kPickerCloseAt{155, 0, 0};
constexpr float kPickerCloseScale = 0.7f;

// The cards-per-player panel.
constexpr Vec2 kCardsSize{720, 500};
constexpr float kGameModeTitleBelowTop = 75;
constexpr Vec3 kDescriptionAt{0, 85, 0};
constexpr Vec3 kRangeAt{0, 0, 0};
constexpr Vec3 kSliderAt{-80, -75, 0};
constexpr Vec2 kSliderSize{420, 80};
constexpr Vec2 kTrackSize{420, 28};
constexpr Vec2 kThumbSize{60, 60};
constexpr Color kFill{0.30f, 0.75f, 0.36f, 1};
// Right of the slider, which runs from -290 to 130.
constexpr Vec3 kNumberAt{220, -75, 0};
// Where the number rests and rises to when it pops, in its holder's units.
constexpr Vec3 kNumberRest{-1.61f, -3, 0};
// Has the same x as the rest position, so the number rises straight up, by 51 units.
constexpr Vec3 kNumberPop{-1.61f, 48, 0};
constexpr float kNumberSize = 60;
constexpr Vec3 kCardsPlayAt{0, -165, 0};

// The alert and the tournament screen.
constexpr Vec2 kAlertSize{700, 460};
constexpr Vec3 kBodyAt{0, 20, 0};
constexpr float kBodyInside = 90;
constexpr Vec3 kCardButtonAt{0, -145, 0};
constexpr float kCardButtonsApart = 150;
// On the 700 by 460 card this puts the trophy's centre at -320, 200.
constexpr float kShowProgressInsideCorner = 30;

// Typing a name: a card with the title and the name so far above the keyboard.
constexpr Vec3 kTypeCardAt{0, 245, 0};
// With its centre at y = 245 the card covers 135 to 355, which leaves the space below for the
// keyboard.
constexpr Vec2 kTypeCardSize{640, 220};
constexpr Vec3 kTypeTitleAt{0, 55, 0};
constexpr Vec3 kTypedFieldAt{0, -42, 0};
constexpr Vec2 kTypedFieldSize{560, 90};
constexpr float kTypedSize = 56;
constexpr Vec3 kKeyboardAt{0, -115, 0};

// Used for the rows' avatars and for the picker, so an index gives the same picture in both.
GameObject& AddPicture(GameObject& parent, const std::string& name, int avatarIndex, Vec3 at, Vec2 size, int depth) {
    return AddButton(parent, name, {.sprite = AvatarPicture(avatarIndex), .size = size, .depth = depth}, at);
}

Label& GameModeAddBody(GameObject& card, const std::string& text, Vec2 cardSize) {
    Label& body = AddLabel(card, "Body", text, look::kTextSize, look::kInk, kBodyAt, look::kContentDepth + 1);
    body.SetBold(false);
    // Leaves 90 free on each side: 700 - 2 * 90 = 520 for the alert and tournament cards.
    body.SetMaxWidth(cardSize.x - 2 * kBodyInside);
    return body;
}

// The pill lies one depth above the content level, so it shows over a card or bar drawn there.
// Calls that name no size pass an empty one on to AddButton.
GameObject& AddPill(GameObject& parent, const std::string& name, const std::string& sprite, const std::string& text,
                    Vec3 at, Vec2 size = {}, float textSize = look::kButtonTextSize) {
    return AddButton(parent, name, {.sprite = sprite, .size = size, .text = text, .textSize = textSize,
                                    .depth = look::kContentDepth + 1},
                     at);
}

void AddLevels(GameObject& main, GameModeScript& screen) {
    Widget& bar = AddContainer(main, "Levels", kLevelsAt, kLevelsSize);
    GameObject& levels = bar.gameObject();
    screen.m_EasyButton = &AddPill(levels, "EasyButton", "Button_Green", setup_texts::kEasy, {-kLevelsApart, 0, 0},
                                   kLevelButtonSize);
    screen.m_MediumButton = &AddPill(levels, "MediumButton", "Button_Orange", setup_texts::kMedium, {}, kLevelButtonSize);
    screen.m_HardButton = &AddPill(levels, "HardButton", "Button_Red", setup_texts::kHard, {kLevelsApart, 0, 0},
                                   kLevelButtonSize);
    // The marker's sides hang from a point across the bar that the controller moves.
    Sprite& marker = AddSprite(main, "ArrowWidget", "Marker_Arrow",
                               {0, kLevelsAt.y - kMarkerBelowBar, 0}, look::kContentDepth, {kMarkerSize, kMarkerSize});
    // Both sides hang from the same fraction of the bar's width, with offsets of -30 and 30, so
    // the marker stays 60 wide as long as the two fractions are changed together. At 0.5 it is
    // under the medium button; the easy button's centre would be (330 - 220) / 660 = 1/6. Only the
    // sides are anchored, so the height still comes from the position given above.
    marker.SetAnchor(Side::Left, &levels, 0.5f, -kMarkerSize / 2);
    marker.SetAnchor(Side::Right, &levels, 0.5f, kMarkerSize / 2);
    screen.ArrowWidget = &marker;
    screen.lbl_SelectPlayer = &AddLabel(main, "SelectPlayer", "", kSelectPlayerSize, look::kTitle, kSelectPlayerAt,
                                        look::kContentDepth);
}

// Builds the row of one player, counted from 1, and returns its script with its widgets filled in.
// The parts are children of the background sprite, so they move with the row when the table places
// it.
UserSelectScript& AddRow(GameObject& table, int number) {
    Sprite& background = AddSprite(table, "PLAYER" + std::to_string(number), "Name_Bg", {}, look::kContentDepth,
                                   kGameModeRowSize);
    GameObject& row = background.gameObject();
    auto& script = *row.AddComponent<UserSelectScript>();
    script.CheckBox = AddButton(row, "CheckBox", {.sprite = "unchecked_checkbox", .depth = look::kContentDepth + 1},
                                kGameModeCheckBoxAt)
                          .GetComponent<Sprite>();

    Widget& field = AddContainer(row, "EditNameInput", kNameFieldAt, kNameFieldSize);
    // The container draws nothing itself; its collider is what lets the whole 300 by 70 field take
    // a tap, even where the name is short.
    ResizeCollider(field);
    script.lbl_Name = &AddLabel(field.gameObject(), "lbl_Name", "", kGameModeNameSize, look::kInk,
                                {-kNameFieldSize.x / 2, 0, 0}, look::kContentDepth + 1);
    // The label sits on the field's left edge, at -300 / 2 = -150. The left pivot makes a name run
    // from there into the field; a centred one would put half of it outside.
    script.lbl_Name->pivot = Pivot::Left;
    script.EditNameInput = field.gameObject().AddComponent<TextInput>();
    script.EditNameInput->label = script.lbl_Name;

    // Avatar indices count from 0 while players count from 1, so player 1 starts with picture 0
    // and player 4 with picture 3.
    script.avatar = AddPicture(row, "avatar", number - 1, kGameModeRowAvatarAt, kGameModeAvatarSize, look::kContentDepth + 1)
                        .GetComponent<Sprite>();
    return script;
}

void AddRows(GameObject& main, GameModeScript& screen) {
    GameObject& rows = main.AddChild("Players");
    rows.transform().SetLocalPosition(kGameModeRowsAt);
    auto* table = rows.AddComponent<Table>();
    // One column stacks the rows, and the top pivot makes the list hang down from the position set
    // above.
    table->columns = 1;
    table->pivot = Pivot::Top;
    table->cellAlignment = Pivot::Center;
    table->padding = kGameModeRowPadding;
    screen.m_Table = table;
    // Entry 0 of arrUserSelect is player 1. The rows are added to the table and to the list in the
    // same order, so keep the two together.
    for (int number = 1; number <= 4; ++number) screen.arrUserSelect.push_back(&AddRow(rows, number));
}

void AddTournamentAndGo(GameObject& main, GameModeScript& screen) {
    // A plain sprite, unlike the check boxes in the rows, which are made as buttons.
    screen.TrnCheckBox = &AddSprite(main, "TrnCheckBox", "unchecked_checkbox", kTournamentBoxAt, look::kContentDepth);
    screen.m_TournamentModeButton = &AddPill(main, "TournamentModeButton", "Button_Purple", setup_texts::kTournament,
                                             kTournamentButtonAt, kTournamentButtonSize, kTournamentTextSize);
    screen.m_TournamentInfoButton = &AddButton(main, "TournamentInfoButton", {.sprite = "Button_Info"}, kTournamentInfoAt);
    screen.m_TournamentInfoButton->transform().SetLocalScale({kTournamentInfoScale, kTournamentInfoScale, 1});
    screen.m_GoButton = &AddPill(main, "GoButton", "Button_Green", setup_texts::kGo, kGoAt, kGoSize);
    screen.m_OneCardMark = &AddLabel(main, "OneCardMark", setup_texts::kOneCardMark, kOneCardMarkSize, look::kQuiet,
                                     kOneCardMarkAt, look::kContentDepth).gameObject();
    // Starts hidden. The screen script keeps the object rather than the label, so it can switch
    // the mark on and off directly.
    screen.m_OneCardMark->SetActive(false);
}

AvatarSelectScript& AddAvatarPicker(GameObject& ui, SoundManager* soundManager) {
    GameObject& picker = ui.AddChild("AvatarSelect");
    auto* panel = picker.AddComponent<Panel>();
    panel->depth = kAvatarPickerDepth;
    AddBlocker(*panel);
    picker.transform().SetLocalPosition(kPickerAt);
    Sprite& strip = AddSprite(picker, "Strip", "Name_Bg", {}, look::kContentDepth, kPickerSize);
    auto& script = *picker.AddComponent<AvatarSelectScript>();
    script.soundManager = soundManager;
    // Addresses of the script's four fields, so the loop can fill them by index.
    // AvatarSelectScript::Start lists the same fields in the same order, which is why the number
    // it reports matches the picture shown; changing the order in one place only would break that.
    GameObject** buttons[] = {&script.m_Avatar1Button, &script.m_Avatar2Button, &script.m_Avatar3Button,
                              &script.m_Avatar4Button};
    for (int index = 0; index < 4; ++index)
        *buttons[index] = &AddPicture(strip.gameObject(), "Avatar" + std::to_string(index + 1) + "Button", index,
                                      {kPickerFirstX + kPickerStep * static_cast<float>(index), 0, 0},
                                      kPickerAvatarSize, look::kContentDepth + 1);
    script.m_ClosdeButton = &AddButton(strip.gameObject(), "ClosdeButton",
                                       {.sprite = "Button_Close", .depth = look::kContentDepth + 1}, kPickerCloseAt);
    script.m_ClosdeButton->transform().SetLocalScale({kPickerCloseScale, kPickerCloseScale, 1});
    // Hidden once it is complete. AvatarSelectScript hides the same object again after each
    // choice, so whoever opens the picker has to activate it.
    picker.SetActive(false);
    return script;
}

Slider& AddCardSlider(GameObject& card) {
    Widget& holder = AddContainer(card, "DefficaltySlider", kSliderAt, kSliderSize);
    // The touch area is the 420 by 80 holder, much taller than the 28-high track, which makes the
    // slider easier to catch.
    ResizeCollider(holder);
    GameObject& object = holder.gameObject();
    Sprite& track = AddSprite(object, "Track", "Timer_Bar_Bg", {}, look::kContentDepth + 1, kTrackSize);
    // As large as the track and one depth above it, with the thumb one higher again, so the three
    // stack as track, fill, thumb.
    Sprite& fill = AddSprite(object, "Fill", "Timer_Bar", {}, look::kContentDepth + 2, kTrackSize);
    fill.color = kFill;
    Sprite& thumb = AddSprite(object, "Thumb", "Count_Bg", {}, look::kContentDepth + 3, kThumbSize);
    auto* slider = object.AddComponent<Slider>();
    slider->background = &track;
    slider->foreground = &fill;
    slider->thumb = &thumb.gameObject();
    return *slider;
}

CradForPerPlayerScript& AddCardsPanel(GameObject& ui, Panel& main, SoundManager* soundManager) {
    const OverlayCard cards = AddOverlayCard(ui, "CardPerPlayerContainer", kCardsDepth,
                                             {.size = kCardsSize, .title = setup_texts::kCardsTitle,
                                              .titleBelowTop = kGameModeTitleBelowTop, .closeButton = "CloseButton"});
    GameObject& card = *cards.card;
    // The script sits on the overlay's panel and not on the card, because its close handler
    // deactivates its own object and that must take the whole overlay away.
    auto& script = *cards.panel->AddComponent<CradForPerPlayerScript>();
    // The script sets this panel to half alpha while it is shown and back to full when it is
    // hidden.
    script.m_MainPanel = &main;
    script.soundManager = soundManager;
    script.m_CloseButton = cards.closeButton;
    script.lbl_Description = &AddLabel(card, "Description", "", look::kTextSize, look::kInk, kDescriptionAt,
                                       look::kContentDepth + 1);
    script.m_lbl_ValuesText = &AddLabel(card, "ValuesText", "", look::kTextSize, look::kQuiet, kRangeAt,
                                        look::kContentDepth + 1);
    script.m_DefficaltySlider = &AddCardSlider(card);
    // An empty holder that gives the number an origin of its own: moving the holder shifts the
    // rest and pop positions along with it.
    GameObject& number = AddContainer(card, "Number", kNumberAt, {}).gameObject();
    script.m_lbl_DefficaltyValues = &AddLabel(number, "DefficaltyValues", "", kNumberSize, look::kTitle, kNumberRest,
                                              look::kContentDepth + 1);
    // The same value the label was created with. PopNumber returns the label here before each pop,
    // so a different value would make the number jump at its first change.
    script.numberRestPosition = kNumberRest;
    script.numberPopPosition = kNumberPop;
    script.m_PlayButton = &AddButton(card, "PlayButton", {.sprite = "Button_Play", .depth = look::kContentDepth + 1},
                                     kCardsPlayAt);
    return script;
}

// This overlay asks for no close button, unlike the cards and tournament ones, so the OK button is
// the one control added to it.
void AddAlert(GameObject& ui, GameModeScript& screen) {
    const OverlayCard alert = AddOverlayCard(ui, "AlertContainer", kAlertDepth,
                                             {.sprite = "Panel_Orange", .size = kAlertSize,
                                              .title = setup_texts::kAlertTitle, .titleBelowTop = kGameModeTitleBelowTop});
    screen.m_AlertContainer = alert.panel;
    GameModeAddBody(*alert.card, setup_texts::kAlert, kAlertSize);
    screen.m_AlertOkButton = &AddPill(*alert.card, "AlertOkButton", "Button_Green", setup_texts::kAlertOk, kCardButtonAt);
}

void AddTournamentScreen(GameObject& ui, GameModeScript& screen) {
    const OverlayCard tournament = AddOverlayCard(
        ui, "TournamentScreen", kTournamentDepth,
        {.sprite = "Panel_Purple", .size = kAlertSize, .title = setup_texts::kTournamentTitle,
         .titleBelowTop = kGameModeTitleBelowTop, .closeButton = "TR_CloseButton"});
    screen.m_TournamentScreen = tournament.panel;
    screen.m_TR_CloseButton = tournament.closeButton;
    GameObject& card = *tournament.card;
    GameModeAddBody(card, setup_texts::kTournamentSaved, kAlertSize);
    // Takes only the height from kCardButtonAt. The two buttons stand at -150 and 150, level with
    // where the alert has its single one.
    screen.m_TR_ContinueButton = &AddPill(card, "TR_ContinueButton", "Button_Green", setup_texts::kCarryOn,
                                          {-kCardButtonsApart, kCardButtonAt.y, 0});
    screen.m_TR_PlayButton = &AddPill(card, "TR_PlayButton", "Button_Orange", setup_texts::kNewTournament,
                                      {kCardButtonsApart, kCardButtonAt.y, 0});
    // The games so far: a trophy in the corner across from the close button.
    screen.m_TR_Show_ProgressButton =
        &AddButton(card, "TR_Show_ProgressButton", {.sprite = "Button_Trophy", .depth = look::kContentDepth + 1},
                   {-kAlertSize.x / 2 + kShowProgressInsideCorner, kAlertSize.y / 2 - kShowProgressInsideCorner, 0});
}

void AddNamePanel(GameObject& ui, GameModeScript& screen) {
    // A bare overlay, because the keyboard has to lie beside the card and not on it; the card is
    // added by hand below.
    Panel& panel = AddOverlay(ui, "NamePanel", kNameDepth);
    GameObject& names = panel.gameObject();
    // Taps anywhere on it leave the name's focus alone: the letters type into it.
    names.AddComponent<KeepsTextFocus>();
    GameObject& card = AddSprite(names, "Card", "Panel_Purple", kTypeCardAt, look::kContentDepth, kTypeCardSize)
                           .gameObject();
    AddLabel(card, "Title", setup_texts::kTypeName, look::kTitleSize, look::kTitle, kTypeTitleAt, look::kContentDepth + 1);
    Sprite& field = AddSprite(card, "TypedField", "Name_Bg", kTypedFieldAt, look::kContentDepth + 1, kTypedFieldSize);
    // One depth above the field, which already lies one above the card.
    screen.lbl_TypedName = &AddLabel(field.gameObject(), "TypedName", "", kTypedSize, look::kInk, {},
                                     look::kContentDepth + 2);
    screen.m_Keyboard = &AddLetterKeyboard(names, "Keyboard", kKeyboardAt, look::kContentDepth);
    // The whole overlay, so switching this one object shows or hides the card and the keyboard
    // together.
    screen.m_NamePanel = &names;
}

}  // namespace

// Builds the whole screen in the given world. The order matters where a part needs an earlier one:
// the helpers fill in the GameModeScript, the cards panel needs the main panel it dims, and the
// tournament help is given the main object.
void BuildGameModeScene(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Spot");
    SoundManager* soundManager = EnsureMemorySoundManager(world);

    // A sibling of the overlays, so dimming it leaves the cards panel in front at full brightness.
    GameObject& mainObject = ui.AddChild("MainPanel");
    Panel& main = *mainObject.AddComponent<Panel>();
    // Pinned to the corner instead of placed from the centre, so the back button stays there on
    // screens of other shapes.
    GameObject& topLeft = PinToScreen(mainObject, "TopLeft", {0, 1});

    auto* screen = ui.AddChild("GameModeScreen").AddComponent<GameModeScript>();
    screen->soundManager = soundManager;
    screen->m_MainPanel = &main;
    // Stored in index order, so the index reported by the picker selects the same picture here.
    for (int index = 0; index < static_cast<int>(kAvatarPictures.size()); ++index)
        screen->arrAvatarTexture.push_back(AvatarPicture(index));

    screen->m_BackButton = &AddButton(topLeft, "BackButton", {.sprite = "Button_Back"}, kGameModeSceneCornerButton);
    AddLevels(mainObject, *screen);
    AddRows(mainObject, *screen);
    AddTournamentAndGo(mainObject, *screen);

    screen->avatarSelectScript = &AddAvatarPicker(ui, soundManager);
    screen->m_CardPerPlayerContainer = &AddCardsPanel(ui, main, soundManager).gameObject();
    AddTournamentScreen(ui, *screen);
    screen->tournamentProgressScript = &AddTournamentProgressPanel(ui, kTournamentDepth + 1);
    screen->m_TournamentHelpScreen = &AddTournamentHelpPanel(ui, kAlertDepth, &mainObject).gameObject();
    AddAlert(ui, *screen);
    AddNamePanel(ui, *screen);
}

}  // namespace meadow
