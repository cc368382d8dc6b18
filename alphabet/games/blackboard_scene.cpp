// The blackboard scene: the board fills the middle, with the six chalks in a column on the left and
// the six widths on the right. Along the top, in the part of the board that is not drawn on: the
// exit button, play and loop with their words, and undo, redo, wipe and save. The close-up of the
// drawing (a camera that follows the finger) is framed in the top right, and a note after saving
// shows on the frame below the board. The duster, its veil and the exit panel lie above it all.
// Finished strokes are kept in one picture (LineLayer) drawn where the strokes are, which the
// close-up shows a scaled part of; only the stroke being drawn is drawn as a line.
#include "alphabet/games/blackboard_scene.h"

#include <array>
#include <cmath>
#include <memory>

#include "alphabet/common/alphabet_music.h"
#include "alphabet/games/blackboard_draw_line.h"
#include "alphabet/games/blackboard_screen.h"
#include "frame/kit/button.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/io/data_folder.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/line_layer.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

// The board: centred a little above the middle, the chalk and width columns at its sides; its top
// kTopNotDrawable units hold the buttons.
constexpr Vec3 kBoardAt{0, 10, 0};
constexpr float kBoardHeight = 620;
constexpr float kColumnWidth = 140;

// The row of buttons, from the top of the screen.
constexpr float kToolbarY = -85;
constexpr Vec2 kToolbarButton{70, 70};
constexpr float kExitX = 60;
constexpr float kPlayX = -300;
constexpr float kLoopX = -60;
constexpr float kWordsX = 45;  // the play and loop words start this far right of their button
constexpr float kWordsSize = 26;
constexpr std::array<float, 4> kRightButtonsX{-300, -220, -140, -60};  // undo, redo, wipe, save

// The chalks, two to a row, from the left of the screen; the widths, one under another, from its right.
constexpr Vec2 kChalkSize{36, 108};
constexpr std::array<float, 2> kChalkX{46, 104};
constexpr std::array<float, 3> kChalkY{120, -35, -190};
constexpr Vec2 kSizeButton{56, 56};
constexpr float kSizeX = -70;
constexpr float kSizeTopY = 165;
constexpr float kSizeStep = -80;

// The close-up: a 220-unit square that shows 110 units of the board, twice as large.
constexpr Vec3 kInsetAt{-135, -245, 0};
constexpr float kInsetSize = 220;
constexpr float kInsetMagnification = 2;
// The frame's art lies a little above its middle (its shadow is below).
constexpr Vec2 kInsetFrameSize{258, 258};
constexpr Vec3 kInsetFrameAt{0, -4, 0};
constexpr const char* kInsetTarget = "BlackBoardInset";
constexpr Color kBoardGreen{0.21f, 0.35f, 0.29f, 1};
// Drawn by a camera of its own after the UI's, so the strokes (above all the UI) do not cover it.
constexpr int kInsetLayer = 1;
// The finished strokes' picture, drawn where the strokes are: above the whole UI.
constexpr const char* kStrokesTarget = "BlackBoardStrokes";
constexpr const char* kStrokesSortingLayer = "foreground";

constexpr float kSaveNoteY = 30;  // from the bottom of the screen, on the board's frame

constexpr Vec2 kDusterSize{220, 130};
constexpr Vec2 kBackgroundSize{1600, 720};
constexpr int kVeilDepth = look::kBackgroundDepth + 1;
constexpr int kBlackboardDotDepth = look::kAboveContentDepth + 2;
constexpr int kDusterDepth = look::kAboveContentDepth + 5;
constexpr int kBlackboardExitPanelDepth = 20;

constexpr std::size_t kDrawingsKept = 50;

// The close-up camera sees kInsetSize / kInsetMagnification UI units of the board, whatever the
// screen's size, and draws them at the inset's size in pixels.
class InsetLens : public Component {
public:
    Ref<UIRoot> root;
    Ref<Camera> camera;

    void Update() override {
        if (!root || !camera) return;
        const float worldPerUnit = 2 / root->activeHeight();
        camera->orthographicSize = kInsetSize / kInsetMagnification / 2 * worldPerUnit;
        const float pixels = std::round(kInsetSize * root->pixelsPerUnit());
        camera->targetSize = {pixels, pixels};
    }
};

// The child's strokes draw above the whole UI: they fade out as the duster's veil fades in, and
// hide while the exit panel shows.
class StrokesUnderVeil : public Component, public DrawGroup {
public:
    Ref<Widget> veil;
    Ref<GameObject> exitPanel;

    float groupAlpha() const override {
        if (exitPanel && exitPanel->activeInHierarchy()) return 0;
        return veil ? 1 - veil->alpha() : 1;
    }
    int groupDepth() const override { return 0; }
};

GameObject& AddToolbarButton(GameObject& parent, const std::string& name, const std::string& sprite, float x) {
    return AddButton(parent, name, {.sprite = sprite, .size = kToolbarButton}, {x, kToolbarY, 0});
}

Label& AddWords(GameObject& button, const std::string& text) {
    Label& words = AddLabel(button, "Label", text, kWordsSize, look::kOnColour, {kWordsX, 0, 0}, look::kContentDepth + 1);
    words.pivot = Pivot::Left;
    return words;
}

void AddInset(GameObject& topRight, BlackBoardScript& screen) {
    auto* inset = topRight.AddChild("MiniMap").AddComponent<TextureWidget>();
    inset->transform().SetLocalPosition(kInsetAt);
    inset->renderTarget = kInsetTarget;
    inset->SetDimensions(kInsetSize, kInsetSize);
    inset->depth = 1;
    AddSprite(inset->gameObject(), "Frame", "Inset_Frame", kInsetFrameAt, 0, kInsetFrameSize);
    inset->gameObject().SetLayerRecursively(kInsetLayer);
    inset->gameObject().SetActive(false);
    screen.m_Tex_MiniMap = inset;
}

void AddCameras(GameObject& ui, GameObject& board, BlackBoardScript& screen) {
    auto* overlay = ui.AddChild("InsetOverlayCamera").AddComponent<Camera>();
    overlay->gameObject().SetLayer(kInsetLayer);
    overlay->orthographicSize = 1;
    overlay->cullingMask = 1u << kInsetLayer;
    overlay->depth = ui.GetComponent<UIRoot>()->camera()->depth + 1;

    GameObject& lens = board.AddChild("MiniCamera");
    lens.transform().SetLocalPosition({0, 0, BlackBoardScript::kInsetCameraZ});
    auto* camera = lens.AddComponent<Camera>();
    camera->cullingMask = 1u << kUILayer;
    camera->targetTexture = kInsetTarget;
    camera->clearColorBuffer = true;
    camera->backgroundColor = kBoardGreen;
    camera->SetEnabled(false);
    auto* fit = lens.AddComponent<InsetLens>();
    fit->root = ui.GetComponent<UIRoot>();
    fit->camera = camera;
    screen.m_MiniCamera = camera;
}

void AddChalks(GameObject& left, BlackBoardDrawLine& chalk) {
    GameObject** buttons[] = {&chalk.m_RedColorButton,    &chalk.m_YellowColorButton, &chalk.m_BlueColorButton,
                              &chalk.m_PurpleColorButton, &chalk.m_OrangeColorButton, &chalk.m_GreenColorButton};
    const char* names[] = {"Red", "Yellow", "Blue", "Purple", "Orange", "Green"};
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec3 at{kChalkX[i % 2], kChalkY[i / 2], 0};
        *buttons[i] = &AddButton(left, std::string(names[i]) + "Chalk",
                                 {.sprite = std::string("Chalk_") + names[i], .size = kChalkSize}, at);
    }
}

void AddSizes(GameObject& right, BlackBoardDrawLine& chalk) {
    GameObject** buttons[] = {&chalk.m_Size1_Button, &chalk.m_Size2_Button, &chalk.m_Size3_Button,
                              &chalk.m_Size4_Button, &chalk.m_Size5_Button, &chalk.m_Size6_Button};
    for (int i = 0; i < 6; ++i) {
        const std::string step = std::to_string(i + 1);
        *buttons[i] = &AddButton(right, "Size" + step + "Button", {.sprite = "Chalk_Size_" + step, .size = kSizeButton},
                                 {kSizeX, kSizeTopY + kSizeStep * static_cast<float>(i), 0});
    }
}

}  // namespace

void BuildBlackBoardScene(World& world) {
    World::BuildScope scope(world);
    GameObject& ui = MakeScreen(world, "Textures/BG_Blackboard");

    // --- the board, the controller and the chalk share its centre. The chalk is made first, so
    // it updates first: the close-up shows and hides in the frame the stroke starts and ends.
    GameObject& board = ui.AddChild("BlackBoard");
    board.transform().SetLocalPosition(kBoardAt);
    GameObject& chalkObject = board.AddChild("DrawLine");
    auto* chalk = chalkObject.AddComponent<BlackBoardDrawLine>();
    auto* screen = board.AddComponent<BlackBoardScript>();
    screen->m_BackGround = ScreenBackground(ui);
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();
    auto* area = board.AddChild("DrawingPanel").AddComponent<Panel>();
    area->regionSize = {0, kBoardHeight};
    area->SetAnchor(Side::Left, &ui, 0, kColumnWidth);
    area->SetAnchor(Side::Right, &ui, 1, -kColumnWidth);
    screen->m_UIPanel = area;

    chalk->_WriteSceenScript = screen;
    chalk->m_UIPanel = area;
    chalk->MyCamera = ui.GetComponent<UIRoot>()->camera();
    screen->_DrawLine = chalk;
    chalk->m_DotIndicator = &AddSprite(chalkObject, "DotIndicator", "Dot_Indicator", {}, kBlackboardDotDepth).gameObject();
    chalk->m_DotIndicator->SetActive(false);
    chalk->m_Drawings = std::make_shared<PictureFolder>(DataFolder::Shared().Path() / "drawings",
                                                        PictureNaming{"drawing-", ".png", kDrawingsKept});

    // --- the wipe: a clean board fading in over the strokes, and the duster
    auto* veil = ui.AddChild("DusterVeil").AddComponent<TextureWidget>();
    veil->texturePath = "Textures/BG_Blackboard";
    veil->SetDimensions(kBackgroundSize.x, kBackgroundSize.y);
    veil->depth = kVeilDepth;
    veil->SetAlpha(0);
    chalk->m_BlackDusterBg = veil;
    Sprite& duster = AddSprite(board, "Duster", "Duster", BlackBoardDrawLine::kDusterPath[0], kDusterDepth, kDusterSize);
    duster.gameObject().SetActive(false);
    chalk->m_MovingDuster = &duster.gameObject();

    // --- the buttons along the top
    GameObject& topLeft = PinToScreen(ui, "TopLeft", {0, 1});
    GameObject& top = PinToScreen(ui, "Top", {0.5f, 1});
    GameObject& topRight = PinToScreen(ui, "TopRight", {1, 1});
    screen->m_ExitButton = &AddToolbarButton(topLeft, "ExitButton", "Button_Back", kExitX);
    GameObject& play = AddToolbarButton(top, "PlayButton", "Play_Button", kPlayX);
    chalk->m_PlayButton = &play;
    chalk->m_PlayButtonImage = play.GetComponent<Sprite>();
    chalk->m_PlayButtonLabel = &AddWords(play, "Play");
    play.SetActive(false);
    GameObject& loop = AddToolbarButton(top, "LoopButton", "Button_Loop", kLoopX);
    chalk->m_PlayInLoopButton = &loop;
    chalk->m_PlayInLoopLabel = &AddWords(loop, "Loop OFF");
    chalk->m_UndoButton = &AddToolbarButton(topRight, "UndoButton", "Button_Undo", kRightButtonsX[0]);
    chalk->m_RedoButton = &AddToolbarButton(topRight, "RedoButton", "Button_Redo", kRightButtonsX[1]);
    chalk->m_ReplayButton = &AddToolbarButton(topRight, "WipeButton", "Button_Wipe", kRightButtonsX[2]);
    chalk->m_SaveButton = &AddToolbarButton(topRight, "SaveButton", "Button_Save", kRightButtonsX[3]);

    // --- chalks and widths at the sides
    AddChalks(PinToScreen(ui, "LeftSide", {0, 0.5f}), *chalk);
    AddSizes(PinToScreen(ui, "RightSide", {1, 0.5f}), *chalk);

    // --- the close-up, and the note after saving
    AddInset(topRight, *screen);
    AddCameras(ui, board, *screen);
    Label& note = AddLabel(PinToScreen(ui, "Bottom", {0.5f, 0}), "SaveNote", "", look::kSmallTextSize, look::kOnColour,
                           {0, kSaveNoteY, 0}, look::kContentDepth);
    note.gameObject().SetActive(false);
    chalk->m_SaveNote = &note;

    // --- the exit panel
    const ExitPanel exit = AddExitPanel(ui, "Exit_Panel_p3", kBlackboardExitPanelDepth,
                                        {.title = "Stop drawing?", .stay = "No", .leave = "Yes"});
    screen->m_Exit_Panel_p3 = exit.panel;
    screen->m_NoExitButton = exit.stayButton;
    screen->m_YesExitButton = exit.leaveButton;

    // --- the strokes, in world space
    GameObject& strokes = world.CreateObject("Lines");
    auto* under = strokes.AddComponent<StrokesUnderVeil>();
    under->veil = veil;
    under->exitPanel = exit.panel;
    chalk->m_Parent = &strokes;
    auto* kept = strokes.AddComponent<LineLayer>();
    kept->target = kStrokesTarget;
    kept->camera = ui.GetComponent<UIRoot>()->camera();
    kept->sortingLayerName = kStrokesSortingLayer;
    kept->sortingOrder = BlackBoardDrawLine::kStrokeSortingOrder;
    chalk->m_StrokeLayer = kept;
}

}  // namespace meadow
