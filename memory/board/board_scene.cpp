#include "memory/board/board_scene.h"

#include <string>

#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "memory/board/board_overlays.h"
#include "memory/board/board_screen.h"
#include "memory/board/board_templates.h"
#include "memory/board/choose_player.h"
#include "memory/board/podium_screen.h"
#include "memory/common/memory_sounds.h"
#include "platform/ui/table.h"
#include "platform/ui/tween/tween_position.h"

namespace meadow {
namespace {

// The board: 5 by 5 points, 104 board units apart, drawn a little smaller so the player panels
// fit above and below it.
constexpr int kBoardSide = 5;
constexpr float kPointStep = 104;
constexpr float kBoardScale = 0.86f;

// The player panels hang from the top edge and stand on the bottom one.
constexpr float kTableFromEdge = 66;
constexpr Vec2 kTablePadding{20, 0};

constexpr Vec3 kBoardPauseAt{-60, -60, 0};
// A won token is shown large in the middle of the board, over a glow of its colour.
constexpr float kTokenShownScale = 1.8f;
constexpr Vec2 kBoardGlowSize{220, 220};
constexpr int kGlowDepth = 10;
constexpr Vec3 kPointerAt{60, -40, 0};
constexpr Vec2 kPointerSize{110, 110};
constexpr int kPointerDepth = 12;
constexpr Vec3 kPointerBob{60, -28, 0};
constexpr float kPointerBobSeconds = 0.5f;
constexpr float kBoardCountSize = 60;
constexpr float kCountLargestScale = 6;
constexpr int kCountDepth = 14;

constexpr int kChoiceDepth = 20;
constexpr int kHowToPlayDepth = 22;
constexpr int kPauseDepth = 24;
constexpr int kBoardPodiumDepth = 26;

std::vector<GameObject*> AddBoardPoints(GameObject& ui) {
    GameObject& board = ui.AddChild("Board");
    board.transform().SetLocalScale({kBoardScale, kBoardScale, 1});
    std::vector<GameObject*> points;
    for (int row = 0; row < kBoardSide; ++row)
        for (int column = 0; column < kBoardSide; ++column) {
            const int n = row * kBoardSide + column + 1;
            GameObject& point = board.AddChild((n < 10 ? "Point_0" : "Point_") + std::to_string(n));
            const float half = (kBoardSide - 1) / 2.0f;
            point.transform().SetLocalPosition(
                {(static_cast<float>(column) - half) * kPointStep, (half - static_cast<float>(row)) * kPointStep, 0});
            points.push_back(&point);
        }
    return points;
}

Table& AddPlayerTable(GameObject& edge, const std::string& name, float y, LayoutGroup::Sorting sorting) {
    GameObject& holder = edge.AddChild(name);
    holder.transform().SetLocalPosition({0, y, 0});
    auto* table = holder.AddComponent<Table>();
    table->pivot = Pivot::Center;
    table->cellAlignment = Pivot::Center;
    table->padding = kTablePadding;
    table->sorting = sorting;
    return *table;
}

GameObject& AddBoardPointer(GameObject& ui) {
    GameObject& pointer = AddSprite(ui, "TapOnBoardArrow", "Hand_Tap", kPointerAt, kPointerDepth, kPointerSize).gameObject();
    auto* bob = TweenPosition::Begin(pointer, kPointerBobSeconds, kPointerBob);
    bob->style = Tweener::Style::PingPong;
    bob->method = Tweener::Method::EaseInOut;
    pointer.SetActive(false);
    return pointer;
}

}  // namespace

void BuildChessInGameScene(World& world) {
    GameObject& ui = MakeScreen(world, "Textures/BG_Board");
    SoundManager* sounds = EnsureMemorySoundManager(world);
    GameObject& top = PinToScreen(ui, "Top", {0.5f, 1});
    GameObject& bottom = PinToScreen(ui, "Bottom", {0.5f, 0});
    GameObject& topRight = PinToScreen(ui, "TopRight", {1, 1});

    auto* screen = ui.AddChild("ChessInGame").AddComponent<ChessManagesScript>();
    screen->soundManager = sounds;
    screen->prfb_ChessPiece = ChessPieceTemplate();
    screen->prfb_ChessPlayer = ChessPlayerTemplate();
    screen->arrPoints = AddBoardPoints(ui);

    // Turns go round the board: the top panels from right to left, the bottom ones from left to
    // right. The top table shows its panels by name ("1_", "2_"), the bottom one as they are added.
    screen->TopTable = &AddPlayerTable(top, "TopTable", -kTableFromEdge, LayoutGroup::Sorting::Alphabetic);
    screen->BottomTable = &AddPlayerTable(bottom, "BottomTable", kTableFromEdge, LayoutGroup::Sorting::None);

    GameObject& tokenParent = ui.AddChild("TokenParent");
    tokenParent.transform().SetLocalScale({kTokenShownScale, kTokenShownScale, 1});
    screen->tr_TokenPrent = &tokenParent.transform();
    screen->m_TokenGlow = &AddSprite(tokenParent, "TokenGlow", "Glow", {}, kGlowDepth, kBoardGlowSize);
    screen->m_TokenGlow->SetAlpha(0);
    screen->m_TapOnBoardArrow = &AddBoardPointer(ui);
    screen->lbl_CountDoun = &AddLabel(ui, "CountDown", "", kBoardCountSize, look::kTitle, {}, kCountDepth);
    // Each count shrinks from 6 times its size: rendered once at the largest, not at every size.
    screen->lbl_CountDoun->SetRasterScale(kCountLargestScale);

    screen->m_PauseButton = &AddButton(topRight, "PauseButton", {.sprite = "Button_Pause"}, kBoardPauseAt);
    const ExitPanel pause = AddExitPanel(ui, "PauseScreen", kPauseDepth, {"Game paused", "Play on", "Home"});
    screen->m_PauseScreen = pause.panel;
    screen->m_ResumeButton = pause.stayButton;
    screen->m_ExitButton = pause.leaveButton;

    ChoosePlayerScript& choice = AddChoosePlayerPanel(ui, kChoiceDepth);
    choice.soundManager = sounds;
    screen->choosePlayerScript = &choice;
    const HowToPlayPanel howToPlay = AddHowToPlayPanel(ui, kHowToPlayDepth);
    screen->m_HowToPlayContainer = howToPlay.panel;
    screen->m_HowToPlayClosed = howToPlay.closeButton;
    PodiumScreen& podium = AddPodiumPanel(ui, kBoardPodiumDepth);
    podium.soundManager = sounds;
    screen->podiumScreen = &podium;
}

}  // namespace meadow
