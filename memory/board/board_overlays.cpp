/*
 * Builds the three panels that cover the board. Each builder makes an overlay at the caller's
 * depth, lays a titled card on it and places its parts on that card, so their offsets count from
 * the card's centre. The choice and podium builders also put a script on the overlay and fill in
 * its references, while how to play has no script and hands its panel and button back for the
 * board screen to wire. Sounds are left to the caller, which sets each script's sound manager
 * after building.
 */
#include "memory/board/board_overlays.h"

#include <array>
#include <string>

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "memory/board/board_templates.h"
#include "memory/board/choose_player.h"
#include "memory/board/podium_screen.h"
#include "platform/physics/collider.h"
#include "platform/ui/table.h"

namespace meadow {
namespace {

// Half the card is 320 by 220, the limit for every offset below.
constexpr Vec2 kBoardOverlaysCardSize{640, 440};
constexpr float kBoardOverlaysTitleY = 160;
constexpr float kBottomButtonY = -150;
// 38 units in from the card's right and top edges.
constexpr Vec3 kBoardOverlaysCloseAt{282, 182, 0};

// The choice: four pills in two rows, each with its check box on the left.
constexpr std::array<Vec3, 4> kChoiceAt = {{{-144, 62, 0}, {144, 62, 0}, {-144, -42, 0}, {144, -42, 0}}};
// Pill centres are 288 apart across and 104 down, so this size leaves a gap of 8 both ways; a
// larger pill would soon overlap its neighbours.
constexpr Vec2 kChoiceSize{280, 96};
constexpr float kChoiceTextSize = 26;
// Moves the text right of the pill's centre to make room for the check box.
constexpr Vec3 kChoiceTextAt{26, 0, 0};
// With a box 46 wide this spans -127 to -81, inside the pill's left edge at -140.
constexpr Vec3 kBoardOverlaysCheckBoxAt{-104, 0, 0};
constexpr Vec2 kCheckBoxSize{46, 46};

// How to play: three lines, the six colours with their symbols, and a line about winning.
constexpr float kFirstLineY = 96;
// Counted down from the first line: 96, 52 and 8.
constexpr float kLineStep = 44;
constexpr float kLegendY = -48;
// Circles 60 wide at this step leave gaps of 20.
constexpr float kLegendStep = 80;
constexpr Vec2 kLegendSize{60, 60};
constexpr float kWinLineY = -100;

// The podium: the trophy beside one row per player.
constexpr Vec3 kTrophyAt{-212, 0, 0};
// Centred at x -212, the trophy reaches from -287 to -137, clear of the card's left edge at -320.
constexpr Vec2 kTrophySize{150, 150};
constexpr Vec3 kBoardOverlaysRowsAt{62, 118, 0};
constexpr Vec2 kBoardOverlaysRowPadding{0, 3};
constexpr float kBoardOverlaysPodiumButtonsApart = 80;

// The title goes one depth above the card's sprite so that it draws over it; parts added to the
// returned card need the same.
GameObject& AddCard(GameObject& panel, const std::string& sprite, const std::string& title) {
    GameObject& card = AddSprite(panel, "Card", sprite, {}, look::kContentDepth, kBoardOverlaysCardSize).gameObject();
    AddLabel(card, "Title", title, look::kTitleSize, look::kTitle, {0, kBoardOverlaysTitleY, 0}, look::kContentDepth + 1);
    return card;
}

// Returns the button and writes its check box to the caller's pointer, so one call fills both of
// the script's references for a choice.
GameObject& AddChoice(GameObject& card, const std::string& name, const std::string& text, Vec3 at,
                      Sprite*& checkBox) {
    GameObject& button = AddButton(
        card, name, {.sprite = "Button_Blue", .size = kChoiceSize, .text = text, .textSize = kChoiceTextSize}, at);
    // The label is found by name, and a button without one simply keeps its layout.
    if (Transform* label = button.transform().Find("Label")) label->SetLocalPosition(kChoiceTextAt);
    checkBox = &AddSprite(button, "CheckBox", "unchecked_checkbox", kBoardOverlaysCheckBoxAt, look::kContentDepth + 1, kCheckBoxSize);
    return button;
}

}  // namespace

ChoosePlayerScript& AddChoosePlayerPanel(GameObject& ui, int depth) {
    Panel& panel = AddOverlay(ui, "ChoosePlayer", depth);
    auto* choice = panel.gameObject().AddComponent<ChoosePlayerScript>();
    GameObject& card = AddCard(panel.gameObject(), "Panel_Blue", "Who is playing?");
    // Each button and its check box share a place in the order: index 0 is the computer, and 1 to
    // 3 are two to four players. Swapping one without the other would tie a check box to the wrong
    // choice.
    choice->m_WithComputerButton = &AddChoice(card, "WithComputerButton", "With computer", kChoiceAt[0], choice->arrCheckBox[0]);
    choice->m_With2PlayerButton = &AddChoice(card, "With2PlayerButton", "2 players", kChoiceAt[1], choice->arrCheckBox[1]);
    choice->m_With3PlayerButton = &AddChoice(card, "With3PlayerButton", "3 players", kChoiceAt[2], choice->arrCheckBox[2]);
    choice->m_With4PlayerButton = &AddChoice(card, "With4PlayerButton", "4 players", kChoiceAt[3], choice->arrCheckBox[3]);
    GameObject& play = AddButton(card, "PlayButton", {.sprite = "Button_Green", .text = "Play"}, {0, kBottomButtonY, 0});
    choice->m_PlayButton = &play;
    choice->m_BoxColliderPlayButton = play.GetComponent<BoxCollider>();
    // The script gets the label's object, not the label itself; the reference is left untouched if
    // the button has no such child.
    if (Transform* label = play.transform().Find("Label")) choice->m_lbl_Play = &label->gameObject();
    choice->m_CloseButton = &AddButton(card, "CloseButton", {.sprite = "Button_Close"}, kBoardOverlaysCloseAt);
    return *choice;
}

HowToPlayPanel AddHowToPlayPanel(GameObject& ui, int depth) {
    Panel& panel = AddOverlay(ui, "HowToPlay", depth);
    GameObject& card = AddCard(panel.gameObject(), "Panel_Green", "How to play");
    const std::array<const char*, 3> lines = {"Look where the colours hide!", "Tap your card to roll the die.",
                                              "Find a piece of the die's colour."};
    // The index sets both name and height: i = 2 gives "Line3" at 96 - 88 = 8.
    for (std::size_t i = 0; i < lines.size(); ++i)
        AddLabel(card, "Line" + std::to_string(i + 1), lines[i], look::kTextSize, look::kInk,
                 {0, kFirstLineY - kLineStep * static_cast<float>(i), 0}, look::kContentDepth + 1);
    // These words complete the sprite names, so they must match the circle sprites in the board's
    // colour table, spelling included ("gray").
    const std::array<const char*, 6> colours = {"red", "blue", "green", "yellow", "gray", "black"};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Taking away 2.5, the middle of indices 0 to 5, centres the row: x runs from -200 to 200.
        const float x = (static_cast<float>(i) - 2.5f) * kLegendStep;
        AddSprite(card, std::string("Legend_") + colours[i], std::string("colour-circle-") + colours[i],
                  {x, kLegendY, 0}, look::kContentDepth + 1, kLegendSize);
    }
    AddLabel(card, "WinLine", "The most tokens wins!", look::kTextSize, look::kTitle, {0, kWinLineY, 0},
             look::kContentDepth + 1);
    HowToPlayPanel howToPlay;
    howToPlay.panel = &panel.gameObject();
    // The one button both closes the panel and lets the game go on.
    howToPlay.closeButton = &AddButton(card, "HowToPlayClosed", {.sprite = "Button_Green", .text = "Let's play"},
                                       {0, kBottomButtonY, 0});
    return howToPlay;
}

PodiumScreen& AddPodiumPanel(GameObject& ui, int depth) {
    Panel& panel = AddOverlay(ui, "Podium", depth);
    auto* podium = panel.gameObject().AddComponent<PodiumScreen>();
    GameObject& card = AddCard(panel.gameObject(), "Panel_Orange", "Well played!");
    AddSprite(card, "Trophy", "Trophy", kTrophyAt, look::kContentDepth + 1, kTrophySize);
    // The table starts empty; its rows come from the template given to the podium below.
    GameObject& rows = card.AddChild("PodiumTable");
    rows.transform().SetLocalPosition(kBoardOverlaysRowsAt);
    auto* table = rows.AddComponent<Table>();
    // A single column puts each player on a row of their own.
    table->columns = 1;
    table->pivot = Pivot::Top;
    table->cellAlignment = Pivot::Center;
    table->padding = kBoardOverlaysRowPadding;
    podium->m_RowTable = table;
    podium->m_prfb_PodiumRow = PodiumRowTemplate();
    podium->m_HomeButton =
        &AddButton(card, "HomeButton", {.sprite = "Button_Home"}, {-kBoardOverlaysPodiumButtonsApart, kBottomButtonY, 0});
    podium->m_ReplayButton =
        &AddButton(card, "ReplayButton", {.sprite = "Button_Replay"}, {kBoardOverlaysPodiumButtonsApart, kBottomButtonY, 0});
    return *podium;
}

}  // namespace meadow
