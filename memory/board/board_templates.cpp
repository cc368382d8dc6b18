/*
 * Builds the object trees for the board's pieces, player panels and podium rows. Each builder
 * receives a root, gives it a sized Widget and a script, then adds child sprites and labels and
 * stores their pointers in the script's fields, so the script never has to look its parts up by
 * name. Overlapping parts are ordered by depth, counted up from one base number per template.
 * Other files reach the builders only through the three functions at the end.
 */
#include "memory/board/board_templates.h"

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/scene_parts.h"
#include "memory/board/chess_piece.h"
#include "memory/board/player_panel.h"
#include "memory/board/podium_screen.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite_animation.h"

namespace meadow {
namespace {

// A piece, in board units.
constexpr Vec2 kPieceSize{100, 100};
constexpr int kCoverDepth = 3;
// The circle draws over the cover, so a lifted cover shows the whole colour below its rim.
constexpr int kCircleDepth = 4;

// A player panel, in UI units from its centre.
constexpr Vec2 kPanelSize{300, 116};
// Reaches 16 units past the panel on every side: (332 - 300) / 2 and (148 - 116) / 2.
constexpr Vec2 kHighlighterSize{332, 148};
constexpr Vec3 kBoardTemplatesAvatarAt{-100, 0, 0};
constexpr Vec2 kBoardTemplatesAvatarSize{84, 84};
// Centred at x = 4, the 112-wide name box runs from -52 to 60: clear of the avatar, which ends at
// -58, and up to the die, which starts at 60. Moving or widening one of the three means checking
// the others.
constexpr Vec3 kBoardTemplatesNameAt{4, 24, 0};
constexpr Vec2 kNameBox{112, 40};
constexpr float kBoardTemplatesNameSize = 28;
constexpr Vec3 kCountIconAt{-22, -22, 0};
constexpr Vec2 kCountIconSize{32, 32};
constexpr Vec3 kBoardTemplatesCountAt{20, -22, 0};
constexpr float kBoardTemplatesCountSize = 36;
constexpr Vec3 kDieAt{100, -4, 0};
constexpr Vec2 kDieSize{80, 80};
// The roll reads this scale from the object, grows it to 1 and shrinks it back, so it must stay
// below 1 for the growth to show.
constexpr float kRollingDieRestScale = 0.75f;
// PlayerScript takes this as the arrow's rest position and bobs it 10 units up from here.
constexpr Vec3 kBoardTemplatesArrowAt{100, 50, 0};
constexpr Vec2 kArrowSize{34, 40};
constexpr Vec3 kBoardTemplatesCrownAt{-116, 10, 0};
constexpr Vec2 kBoardTemplatesCrownSize{64, 77};
constexpr Vec3 kRankAt{0, -9, 0};
constexpr float kRankSize = 24;
constexpr int kPanelDepth = 2;

// A podium row.
constexpr Vec2 kBoardTemplatesRowSize{400, 58};
constexpr Vec3 kMedalAt{-172, 0, 0};
constexpr Vec2 kMedalSize{40, 48};
constexpr Vec3 kBoardTemplatesRowAvatarAt{-122, 0, 0};
constexpr Vec2 kBoardTemplatesRowAvatarSize{48, 48};
constexpr Vec3 kBoardTemplatesRowNameAt{-90, 0, 0};
constexpr Vec2 kRowNameBox{170, 40};
constexpr Vec3 kRowStatusAt{188, 0, 0};
constexpr int kRowDepth = 4;

// A label whose text shrinks to fit `box`, so that a long name does not run into its neighbours.
// `pivot` chooses which point of the box lies on `at`.
Label& ShrinkingLabel(GameObject& parent, const std::string& name, float size, Color color, Vec3 at, Vec2 box,
                      Pivot pivot, int depth) {
    Label& label = AddLabel(parent, name, "", size, color, at, depth);
    label.pivot = pivot;
    label.SetOverflow(Label::Overflow::ShrinkContent);
    label.SetDimensions(box.x, box.y);
    return label;
}

void BuildPiece(GameObject& root) {
    root.AddComponent<Widget>()->SetDimensions(kPieceSize.x, kPieceSize.y);
    auto* piece = root.AddComponent<ChessPieceScript>();
    piece->m_ChessButton = &AddButton(root, "ChessButton", {.sprite = "Chess_Cover", .depth = kCoverDepth}, {});
    // The circle is a sibling of the cover, not its child, so OpenAnim can switch the cover off
    // and still show the circle.
    Sprite& circle = AddSprite(root, "ColorBg", "colour-circle-red", {}, kCircleDepth);
    circle.SetAlpha(0);
    circle.gameObject().SetActive(false);
    piece->spr_ColorBg = &circle;
}

// PlayerScript::Start checks these pointers before it binds the roll tap, so a part dropped here
// must leave that list too.
void BuildPlayerPanel(GameObject& root) {
    root.AddComponent<Widget>()->SetDimensions(kPanelSize.x, kPanelSize.y);
    auto* player = root.AddComponent<PlayerScript>();
    const int d = kPanelDepth;

    GameObject& button = AddButton(root, "Button", {.sprite = "Player_Panel_Bg", .size = kPanelSize, .depth = d}, {});
    player->m_Button = &button;
    // The collider belongs to the button that is also the panel's face: switching it off stops
    // taps while the panel stays visible.
    player->boxCollider = button.GetComponent<BoxCollider>();
    player->m_ComputerBg = &AddSprite(root, "ComputerBg", "Computer_Bg", {}, d + 1, kPanelSize).gameObject();
    player->m_HighLighter =
        &AddSprite(root, "HighLighter", "Player_Highlighter", {}, d + 7, kHighlighterSize).gameObject();

    player->spr_Avatar = &AddSprite(root, "Avatar", "fox", kBoardTemplatesAvatarAt, d + 3, kBoardTemplatesAvatarSize);
    player->lbl_Name = &ShrinkingLabel(root, "Name", kBoardTemplatesNameSize, look::kInk, kBoardTemplatesNameAt, kNameBox, Pivot::Center, d + 3);
    AddSprite(root, "CountIcon", "Star_On", kCountIconAt, d + 3, kCountIconSize);
    player->lbl_Count = &AddLabel(root, "Count", "0", kBoardTemplatesCountSize, look::kTitle, kBoardTemplatesCountAt, d + 3);

    // The waiting die, the rolling die and the rolled face share one spot, and PlayerScript shows
    // them in turn.
    player->m_Dice = &AddSprite(root, "Dice", "Dice_Waiting", kDieAt, d + 3, kDieSize).gameObject();
    // Position and scale sit on this parent, which the roll scales and switches on and off; the
    // child only plays the frames.
    GameObject& rolling = root.AddChild("DiceAnimationParent");
    rolling.transform().SetLocalPosition(kDieAt);
    rolling.transform().SetLocalScale({kRollingDieRestScale, kRollingDieRestScale, 1});
    Sprite& rollingDie = AddSprite(rolling, "DiceAnimation", "animation_01", {}, d + 4);
    player->DiceAnimation = rollingDie.gameObject().AddComponent<SpriteAnimation>();
    rolling.SetActive(false);
    player->DiceAnimationParent = &rolling;
    player->ColorBg = &AddSprite(root, "ColorBg", "Dice-Red", kDieAt, d + 4, kDieSize);
    player->ColorBg->gameObject().SetActive(false);
    player->m_Arrow = &AddSprite(root, "Arrow", "Pointer_Arrow", kBoardTemplatesArrowAt, d + 6, kArrowSize).gameObject();

    Sprite& crown = AddSprite(root, "Crown", "Frist_1", kBoardTemplatesCrownAt, d + 8, kBoardTemplatesCrownSize);
    player->m_Crown = &crown;
    // As a child of the crown, the rank appears and disappears with it.
    player->lbl_Rank = &AddLabel(crown.gameObject(), "Rank", "", kRankSize, look::kOnColour, kRankAt, d + 9);
}

void BuildPodiumRow(GameObject& root) {
    root.AddComponent<Widget>()->SetDimensions(kBoardTemplatesRowSize.x, kBoardTemplatesRowSize.y);
    auto* row = root.AddComponent<PodiumRow>();
    const int d = kRowDepth;
    AddSprite(root, "Background", "Report_Read_Row_Bg-2", {}, d, kBoardTemplatesRowSize);
    row->medal = &AddSprite(root, "Medal", "Frist_1", kMedalAt, d + 1, kMedalSize);
    row->avatar = &AddSprite(root, "Avatar", "fox", kBoardTemplatesRowAvatarAt, d + 1, kBoardTemplatesRowAvatarSize);
    // With the left pivot the box starts at x = -90, 8 units right of the avatar's edge, and ends
    // at 80.
    row->lbl_Name = &ShrinkingLabel(root, "Name", look::kTextSize, look::kInk, kBoardTemplatesRowNameAt, kRowNameBox, Pivot::Left, d + 1);
    row->lbl_Status = &AddLabel(root, "Status", "", look::kSmallTextSize, look::kQuiet, kRowStatusAt, d + 1);
    // The text's right end stays at x = 188, 12 units inside the row's edge, and longer text grows
    // to the left.
    row->lbl_Status->pivot = Pivot::Right;
}

}  // namespace

Template ChessPieceTemplate() { return {"ChessPiece", BuildPiece}; }
Template ChessPlayerTemplate() { return {"ChessPlayer", BuildPlayerPanel}; }
Template PodiumRowTemplate() { return {"PodiumRow", BuildPodiumRow}; }

}  // namespace meadow
