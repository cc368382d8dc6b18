// The matching scene: the grid of two rows of four tiles (the controller puts it in place when it
// starts), the drawing panel and the line drawer at its middle, the lines above everything (hidden
// while the pause screen shows), the demonstration's row of dots, and the pause button.
#include "alphabet/games/match_scene.h"

#include <string>

#include "alphabet/common/alphabet_music.h"
#include "alphabet/games/draw_line_between_two_point.h"
#include "alphabet/games/game_mode_match_object_help_script.h"
#include "alphabet/games/match_object_item_script.h"
#include "alphabet/games/match_screen.h"
#include "alphabet/games/my_match_trigger_script.h"
#include "frame/kit/button.h"
#include "frame/kit/hide_while_shown.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "frame/message_subscriber_controller.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr float kCellWidth = 220;
constexpr float kMatchTileSize = 160;
constexpr float kMatchTileTextSize = 112;
// The drawing panel's width; its height follows the screen. The drawing area reaches 0.6 of it
// either side of the middle: on wide screens the bands beyond the tiles are outside it.
constexpr float kPanelHalfWidth = 400;
constexpr Vec3 kPauseAt{70, -70, 0};
constexpr int kMatchPauseDepth = 20;
constexpr int kDemonstrationDots = 10;
constexpr int kTileDepth = look::kContentDepth;
constexpr int kMatchDotDepth = look::kContentDepth + 3;

Template MatchTileTemplate() {
    return {"MatchTile", [](GameObject& tile) {
                auto* sprite = tile.AddComponent<Sprite>();
                sprite->SetSpriteName("Letter_Button_Bg_1");
                sprite->SetDimensions(kMatchTileSize, kMatchTileSize);
                sprite->depth = kTileDepth;
                ResizeCollider(*sprite);
                Label& label = AddLabel(tile, "Label", "", kMatchTileTextSize, look::kInk, {}, kTileDepth + 1);
                // Held between the tile's bottom and top, so a letter can be nudged up or down.
                label.SetAnchor(Side::Bottom, &tile, 0, 0);
                label.SetAnchor(Side::Top, &tile, 1, 0);
                auto* item = tile.AddComponent<MatchObjectItemScript>();
                item->spr_Sprite = sprite;
                item->lbl_Letter = &label;
                Subscribe(tile, *tile.AddComponent<MyMatchTriggerScript>(), {GameMessageType::OBJECT_MATCH_TOUCH_FALSE});
            }};
}

Panel& AddDrawingPanel(GameObject& ui) {
    auto* panel = ui.AddChild("DrawingPanel").AddComponent<Panel>();
    panel->SetAnchor(Side::Left, &ui, 0.5f, -kPanelHalfWidth);
    panel->SetAnchor(Side::Right, &ui, 0.5f, kPanelHalfWidth);
    panel->SetAnchor(Side::Bottom, &ui, 0, 0);
    panel->SetAnchor(Side::Top, &ui, 1, 0);
    return *panel;
}

struct Demonstration {
    GameObject* object = nullptr;
    GameObject* row = nullptr;
};

// One row of dots, hidden; the controller lays it between two tiles when it shows it.
Demonstration AddDemonstration(GameObject& ui) {
    GameObject& help = ui.AddChild("MatchHelp");
    GameObject& row = help.AddChild("Row");
    for (int i = 0; i < kDemonstrationDots; ++i) AddSprite(row, "Dot_" + std::to_string(i), "Demo_Dot", {}, kMatchDotDepth);
    help.AddComponent<GameModeMatchObjectHelpScript>()->ArrOfhelpRow = {&row};
    help.SetActive(false);
    return {&help, &row};
}

}  // namespace

void BuildMatchObjectScene(World& world) {
    World::BuildScope scope(world);
    GameObject& ui = MakeScreen(world, "Textures/BG_Match");
    auto* screen = ui.AddChild("ObjectMatchingScript").AddComponent<ObjectMatchingScript>();
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    screen->prfb_match_Lable = MatchTileTemplate();

    auto* grid = ui.AddChild("MatchGrid").AddComponent<Grid>();
    grid->cellWidth = kCellWidth;
    grid->maxPerLine = screen->iMaxItemInRow;
    grid->pivot = Pivot::Center;
    // Laid out when a set is dealt, never by itself.
    grid->SetEnabled(false);
    screen->m_MatchGrid = grid;

    const Demonstration help = AddDemonstration(ui);
    screen->m_HelpObject = help.object;
    screen->m_HelpRow = help.row;

    // --- the lines and their drawer
    GameObject& lines = world.CreateObject("Lines");
    GameObject& drawerObject = ui.AddChild("DrawLineBetweenTwoPoint");
    drawerObject.transform().SetLocalPosition(
        {0, (DrawLineBetweenTwoPoint::kPanelBottomOffset + DrawLineBetweenTwoPoint::kPanelTopOffset) / 2, 0});
    auto* drawer = drawerObject.AddComponent<DrawLineBetweenTwoPoint>();
    drawer->_ObjectMatchingScript = screen;
    drawer->m_UIPanel = &AddDrawingPanel(ui);
    drawer->MyCamera = ui.GetComponent<UIRoot>()->camera();
    drawer->m_Parent = &lines;
    Subscribe(drawerObject, *drawer, {GameMessageType::OBJECT_MATCH_TOUCH_TRUE});
    screen->_DrawLineBetweenTwoPoint = drawer;

    // --- pausing
    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    screen->m_BackButton = &AddButton(topLeft, "BackButton", {.sprite = "Button_Pause"}, kPauseAt);
    const ExitPanel pause = AddExitPanel(ui, "ExitScreen", kMatchPauseDepth);
    pause.panel->AddComponent<HideWhileShown>()->target = &lines;
    screen->m_ExitScreen = pause.panel;
    screen->m_ResumeButton = pause.stayButton;
    screen->m_ExitButton = pause.leaveButton;
}

}  // namespace meadow
