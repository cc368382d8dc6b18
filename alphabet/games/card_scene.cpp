// The picture-card scene: the question count at the top with the pause button in the corner, the
// small cards' area on the left (it widens with the screen), the big card's area on the right, the
// pause screen and the result screen with its three stars and OK.
#include "alphabet/games/card_scene.h"

#include "alphabet/common/alphabet_music.h"
#include "alphabet/games/card_screen.h"
#include "alphabet/games/picture_card.h"
#include "frame/kit/button.h"
#include "frame/kit/fill_stars.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/ui/table.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {

constexpr int kCardSceneOverlayDepth = 20;
constexpr Vec3 kCardSceneCornerButton{70, -70, 0};
constexpr Vec3 kCardSceneCountAt{0, -48, 0};
constexpr float kCardSceneCountSize = 44;
constexpr Vec3 kQuestionStarsAt{-150, -60, 0};
constexpr FillStarsLook kQuestionStars{.size = 56, .spacing = 62};

// The areas, from the screen's edges: the big card's is fixed, the small cards' takes the rest.
constexpr float kMargin = 40;
constexpr float kBigAreaWidth = 320;
constexpr float kAreasTop = 100;
constexpr float kAreasBottom = 30;
constexpr Vec2 kCardCellPadding{8, 8};

// The card body is drawn 220 x 280; cards keep that shape at any width.
constexpr Vec2 kCardSceneCardSize{220, 280};
constexpr Color kCardBack{0.45f, 0.6f, 0.96f, 1};
constexpr Color kCardFace{1, 1, 1, 1};
constexpr float kCardCountSize = 36;

constexpr Vec2 kCardSceneResultCardSize{640, 440};
constexpr float kResultTitleY = 120;
constexpr Vec3 kResultStarsAt{0, 10, 0};
// The stars start empty because the script gives them their fill when the game ends, and they lie
// one depth above the green card so that it doesn't cover them.
constexpr FillStarsLook kResultStars{.size = 110, .spacing = 130, .depth = look::kContentDepth + 1, .fill = 0};
constexpr Vec3 kCardSceneOkAt{0, -130, 0};

// Builds one card as a chain: the script sits on the root, the body is its child, the picture is
// the body's child and the count the picture's. CardOnTap receives the body and climbs to the
// script with GetComponentInParent, so the script has to stay on the body or above it. Small cards
// and the big card both come from this template; only the width given at the deal differs.
Template CardSceneCardTemplate() {
    return {"Card", [](GameObject& card) {
                Sprite& body = AddSprite(card, "Card", "Card_Body", {}, look::kContentDepth, kCardSceneCardSize);
                // Only the width is chosen at the deal; the height follows from the ratio 220 /
                // 280. A card 264 wide comes out 336 high.
                body.keepAspectRatio = Widget::AspectRatio::BasedOnWidth;
                body.aspectRatio = kCardSceneCardSize.x / kCardSceneCardSize.y;
                // Taps are bound to the body, so its collider has to follow the width set at the
                // deal and not stay at the drawn 220 x 280.
                body.autoResizeCollider = true;
                ResizeCollider(body);
                Sprite& picture = AddSprite(body.gameObject(), "Object", "cat", {}, look::kContentDepth + 1);
                picture.keepAspectRatio = Widget::AspectRatio::BasedOnWidth;
                Label& count = AddLabel(picture.gameObject(), "Count", "", kCardCountSize, look::kInk, {},
                                        look::kContentDepth + 2);
                count.pivot = Pivot::Bottom;
                auto* script = card.AddComponent<CardPrefabScript>();
                script->m_Card = &body;
                script->m_Object = &picture;
                script->m_lbl_Count = &count;
                script->closeCardColor = kCardBack;
                script->closeOpenColor = kCardFace;
            }};
}

// Each side is a share of the screen's width (0 the left edge, 1 the right) plus an offset in UI
// units, so {1, -40} means 40 units in from the right edge.
struct AreaSides {
    float leftRelative, left, rightRelative, right;
};

// An area between the screen's top and bottom margins, its sides tied to the screen's, with a
// table of cards in its middle.
Table& AddCardArea(GameObject& ui, const std::string& name, const std::string& tableName, AreaSides sides,
                   Widget*& area) {
    // Created without a size, since the four anchors below settle it. The reference hands the
    // widget back to the script, whose DisplayCard and DisplayAnsCard work out card widths from
    // its width.
    area = &AddContainer(ui, name, {}, {});
    area->SetAnchor(Side::Left, &ui, sides.leftRelative, sides.left);
    area->SetAnchor(Side::Right, &ui, sides.rightRelative, sides.right);
    area->SetAnchor(Side::Bottom, &ui, 0, kAreasBottom);
    area->SetAnchor(Side::Top, &ui, 1, -kAreasTop);
    auto* table = area->gameObject().AddChild(tableName).AddComponent<Table>();
    // Centre pivot and centre cell alignment keep the cards in the middle of the area whatever
    // their number. The column count is left to DisplayCard, which sets it for each question.
    table->pivot = Pivot::Center;
    table->cellAlignment = Pivot::Center;
    table->padding = kCardCellPadding;
    return *table;
}

void AddResultScreen(GameObject& ui, CardSceneScript& screen) {
    Panel& panel = AddOverlay(ui, "GameOverScreen", kCardSceneOverlayDepth);
    GameObject& card =
        AddSprite(panel.gameObject(), "Card", "Panel_Green", {}, look::kContentDepth, kCardSceneResultCardSize).gameObject();
    AddLabel(card, "Title", "Well done!", look::kTitleSize, look::kTitle, {0, kResultTitleY, 0},
             look::kContentDepth + 1);
    const FillStars stars = AddFillStars(card, "DoneStars", kResultStarsAt, kResultStars);
    // ExitButtonOnTap fills these in array order from the stars left: 2.5 gives 1, 1 and 0.5.
    screen.arrDoneStarts = stars.lit;
    screen.m_OkButton = &AddButton(card, "OkButton", {.sprite = "Button_Green", .text = "OK"}, kCardSceneOkAt);
    screen.m_GameOverScreen = &panel.gameObject();
}

}  // namespace

// Creates the script first and then fills in its pointers as the widgets are made. Awake uses the
// music template and Start binds the four buttons, so these fields must be set before either runs.
void BuildCardScene(World& world) {
    World::BuildScope scope(world);
    GameObject& ui = MakeScreen(world, "Textures/BG_Cards");
    auto* screen = ui.AddChild("CardMiniScene").AddComponent<CardSceneScript>();
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    screen->m_BackGround = ScreenBackground(ui);
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_CardPrefab = CardSceneCardTemplate();

    GameObject& top = PinToScreen(ui, "Top", {0.5f, 1});
    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    GameObject& topRight = PinToScreen(ui, "TopRight", {1, 1});
    screen->m_lbl_QusCount = &AddLabel(top, "QusCount", "", kCardSceneCountSize, look::kTitle, kCardSceneCountAt, look::kContentDepth);
    screen->m_PauseButton = &AddButton(topLeft, "PauseButton", {.sprite = "Button_Pause"}, kCardSceneCornerButton);
    const FillStars questionStars = AddFillStars(topRight, "StarsWidget", kQuestionStarsAt, kQuestionStars);
    // Start hides this row, yet its lit stars still hold state: a wrong tap lowers the fill of the
    // question's star, and the total drops only while that star has some fill left.
    screen->m_StarsWidget = questionStars.row;
    screen->arrStarts = questionStars.lit;

    // On a screen 1280 wide this area runs from 40 to 880 and the big card's from 920 to 1240,
    // which leaves one margin of 40 between them.
    screen->m_SmallCardTable = &AddCardArea(ui, "SmallCardWidget", "SmallCardTable",
                                            {0, kMargin, 1, -(kBigAreaWidth + 2 * kMargin)}, screen->m_SmallCardWidget);
    screen->m_BigCardTable = &AddCardArea(ui, "BigCardWidget", "BigCardTable",
                                          {1, -(kBigAreaWidth + kMargin), 1, -kMargin}, screen->m_BigCardWidget);

    const ExitPanel pause = AddExitPanel(ui, "ExitScreen", kCardSceneOverlayDepth);
    screen->m_ExitScreen = pause.panel;
    screen->m_ResumeButton = pause.stayButton;
    screen->m_ExitButton = pause.leaveButton;
    AddResultScreen(ui, *screen);
}

}  // namespace meadow
