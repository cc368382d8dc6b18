// The spell scene, from the top: the count and the pause button, the picture in its frame (which
// the controller moves and scales), the row of speaker buttons, the answer row on its pill, the
// tray of tiles in up to two rows of ten, the celebration row in the tray's place, and the pause
// and game-over screens. The speaker buttons and the answer slots share one spacing, so each
// speaker stands over the slot of its letter.
#include "alphabet/letters/spell_scene.h"

#include "alphabet/common/alphabet_music.h"
#include "alphabet/letters/drag_drop_item.h"
#include "alphabet/letters/spell_screen.h"
#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/grid.h"
#include "platform/ui/panel.h"
#include "platform/ui/table.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr int kSpellOverlayDepth = 20;
constexpr Vec3 kSpellSceneCornerButton{70, -70, 0};
constexpr Vec3 kSpellCountAt{0, -48, 0};
constexpr float kSpellCountSize = 44;

// The picture is drawn at its own size (128); its frame shows a little around it.
constexpr Vec2 kFrameSize{136, 136};
constexpr Color kFrameTint{1, 0.97f, 0.9f, 1};

// Speakers and answer slots are 86 apart: a tile of 80 with 3 on each side.
constexpr float kSpeakerSize = 72;
constexpr Vec2 kSpeakerPadding{7, 0};
constexpr Vec3 kSpeakersAt{0, -66, 0};
constexpr Vec3 kAnswerAt{0, -142, 0};
constexpr float kAnswerHeight = 86;
constexpr Vec2 kAnswerPadding{3, 3};
// The pill behind the answer row reaches a little past its slots.
constexpr Vec2 kPillMargin{12, 6};
constexpr Vec3 kTrayAt{0, -236, 0};
constexpr Vec2 kTrayCell{86, 84};
constexpr int kTrayPerLine = 10;
constexpr Vec2 kCelebrationCell{118, 118};
constexpr int kCelebrationPerLine = 8;

constexpr int kSpellTileSize = 80;
constexpr float kSpellTileTextSize = 52;

Template SpeakerTemplate() {
    return {"PlaySound", [](GameObject& button) {
                auto* sprite = button.AddComponent<Sprite>();
                sprite->SetSpriteName("Button_Speaker");
                sprite->SetDimensions(kSpeakerSize, kSpeakerSize);
                sprite->depth = look::kContentDepth;
                ResizeCollider(*sprite);
                button.AddComponent<UIButton>();
            }};
}

Template TileTemplate() {
    return {"DragDropItem", [](GameObject& tile) {
                auto* sprite = tile.AddComponent<Sprite>();
                sprite->SetSpriteName("Letter_Button_Bg_1");
                sprite->SetDimensions(kSpellTileSize, kSpellTileSize);
                sprite->depth = look::kContentDepth;
                sprite->autoResizeCollider = true;
                AddLabel(tile, "Label", "", kSpellTileTextSize, look::kInk, {}, look::kContentDepth + 1);
                ResizeCollider(*sprite);
                tile.AddComponent<UIButton>();
                auto* item = tile.AddComponent<DragDropItemScript>();
                item->m_spr_Image = sprite;
                item->cellWidth = kSpellTileSize;
            }};
}

// The full-screen panel whose width says where the picture enters and leaves, with the picture's
// frame in it (the object the controller moves) and the picture on a cream square.
Sprite& AddPicture(GameObject& ui, SpellScreenScript& screen) {
    GameObject& panelObject = ui.AddChild("Panel_p1");
    auto* panel = panelObject.AddComponent<Panel>();
    panel->SetAnchor(ui);
    screen.m_Panel_p1 = panel;
    GameObject& frame = panelObject.AddChild("AlphabetImageFrame");
    Sprite& picture = AddSprite(frame, "AlphabetImage", "cat", {}, look::kContentDepth + 1);
    picture.autoResizeCollider = true;
    ResizeCollider(picture);
    // A child of the picture, so it fades with it.
    AddSprite(picture.gameObject(), "Frame", "Spot_Item_Bg", {}, look::kContentDepth, kFrameSize).color = kFrameTint;
    return picture;
}

void AddRows(GameObject& ui, SpellScreenScript& screen) {
    auto* speakers = ui.AddChild("GridHint").AddComponent<Table>();
    speakers->transform().SetLocalPosition(kSpeakersAt);
    speakers->pivot = Pivot::Center;
    speakers->cellAlignment = Pivot::Center;
    speakers->padding = kSpeakerPadding;
    screen.m_GridHint = speakers;

    Widget& answer = AddContainer(ui, "AnswerContainer", kAnswerAt, {0, kAnswerHeight});
    Sprite& pill = AddSprite(answer.gameObject(), "Slots", "Name_Bg", {}, look::kContentDepth - 1, {1, 1});
    pill.SetAnchor(answer.gameObject(), -kPillMargin.x, -kPillMargin.y, kPillMargin.x, kPillMargin.y);
    auto* row = answer.gameObject().AddChild("TableAnswer").AddComponent<Table>();
    row->pivot = Pivot::Left;
    row->cellAlignment = Pivot::Center;
    row->padding = kAnswerPadding;
    screen.m_AnswerContainer_Widget = &answer;
    screen.m_TableAnswer = row;

    Widget& trayArea = AddContainer(ui, "QuestionsContainer", kTrayAt, {});
    auto* tray = trayArea.gameObject().AddChild("TableQuestions").AddComponent<Grid>();
    tray->pivot = Pivot::Top;
    tray->cellWidth = kTrayCell.x;
    tray->cellHeight = kTrayCell.y;
    tray->maxPerLine = kTrayPerLine;
    screen.m_QuestionsContainer_Widget = &trayArea;
    screen.m_TableQuestions = tray;

    auto* celebration = ui.AddChild("CorectAnswerAnimation").AddComponent<Grid>();
    celebration->transform().SetLocalPosition(kTrayAt);
    celebration->pivot = Pivot::Top;
    celebration->cellWidth = kCelebrationCell.x;
    celebration->cellHeight = kCelebrationCell.y;
    celebration->maxPerLine = kCelebrationPerLine;
    screen.m_CorectAnswerAnimation = celebration;
}

void AddScreens(GameObject& ui, SpellScreenScript& screen) {
    const ExitPanel pause = AddExitPanel(ui, "PauseScreen", kSpellOverlayDepth);
    screen.m_PauseScreen = pause.panel;
    screen.m_ResumeButton = pause.stayButton;
    screen.m_ExitButton = pause.leaveButton;

    const ExitPanel gameOver =
        AddExitPanel(ui, "GameOverScreen", kSpellOverlayDepth, {.title = "Well done!", .stay = "Continue", .leave = "Menu"});
    gameOver.stayButton->SetName("ContinueButton");
    gameOver.leaveButton->SetName("GameModeButton");
    screen.m_GameOverScreen = gameOver.panel;
    screen.m_ContinueButton = gameOver.stayButton;
    screen.m_GameModeButton = gameOver.leaveButton;
}

}  // namespace

void BuildSpellScene(World& world) {
    World::BuildScope scope(world);
    GameObject& ui = MakeScreen(world, "Textures/BG_Spell");
    auto* screen = ui.AddChild("SpellScene").AddComponent<SpellScreenScript>();
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    screen->m_BackGround = ScreenBackground(ui);
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_prfb_PlaySound = SpeakerTemplate();
    screen->m_prfb_DragDropItem = TileTemplate();

    GameObject& top = PinToScreen(ui, "Top", {0.5f, 1});
    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    screen->m_lbl_Count = &AddLabel(top, "Count", "", kSpellCountSize, look::kTitle, kSpellCountAt, look::kContentDepth);
    screen->m_BackButton = &AddButton(topLeft, "BackButton", {.sprite = "Button_Pause"}, kSpellSceneCornerButton);

    screen->m_spr_AlphabetImage = &AddPicture(ui, *screen);
    AddRows(ui, *screen);
    AddScreens(ui, *screen);
}

}  // namespace meadow
