// The write scene: the letter strip along the top, a handwriting sheet in the middle (the letter on
// the left half of its lines, room to practise on the right), the pause button, crayons, eraser and
// the previous-letter arrow on the left, the stars, replay and the next-letter arrow on the right,
// and the pause screen.
#include "alphabet/letters/write_scene.h"

#include <cctype>
#include <string>
#include <vector>

#include "alphabet/common/alphabet_music.h"
#include "alphabet/common/letter_strip.h"
#include "alphabet/letters/draw_line.h"
#include "alphabet/letters/letter_sheet_parts.h"
#include "alphabet/letters/letter_strokes_resource.h"
#include "alphabet/letters/play_handler.h"
#include "alphabet/letters/stroke_letter_label.h"
#include "alphabet/letters/tracing_parts.h"
#include "alphabet/letters/write_screen.h"
#include "alphabet/letters/writing_lines.h"
#include "alphabet/letters/writing_paper.h"
#include "frame/kit/button.h"
#include "frame/kit/hide_while_shown.h"
#include "frame/kit/look.h"
#include "frame/kit/overlay.h"
#include "frame/kit/scene_parts.h"
#include "platform/render/camera.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"

namespace meadow {
namespace {

constexpr int kLetters = 26;

// The sheet, under the strip of letters (which reaches down to about y = 138 once a letter is chosen).
constexpr Vec3 kPaperAt{15, -114, 0};
constexpr Vec2 kPaperSize{630, 484};
constexpr Color kPaper{1, 1, 1, 1};
constexpr Color kPaperBorder{0.74f, 0.82f, 0.96f, 1};
// The writing area, where strokes are drawn: the paper inside its border.
constexpr Vec3 kAreaAt{15, -114, 0};
constexpr Vec2 kAreaSize{622, 476};
// The letter's box, on the left half of the area. Its writing lines lie 0.45 of the box's height
// above and below its middle, so the letter with its rim stays on the sheet; the lines a tall or
// deep lower-case letter moves off the sheet are ones it does not use.
constexpr float kLetterX = -137;
constexpr BoxSize kLetterBox{325, 450};

// How the letter is drawn: a pale body in a darker rim, a dark dotted guide along its middle.
constexpr float kBodyWidth = 50;
constexpr float kRimWidth = 8;
constexpr Color kBody{0.66f, 0.76f, 0.98f, 1};
constexpr Color kRim{0.36f, 0.46f, 0.82f, 1};
// The writing lines: ascender and descender pale, the x-height dashed, the baseline red.
constexpr float kLineWidth = 3;
constexpr float kLineInset = 18;
constexpr Color kPaleLine{0.64f, 0.76f, 0.94f, 1};
constexpr Color kMidLine{0.70f, 0.80f, 0.96f, 1};
constexpr Color kBaseLine{0.90f, 0.42f, 0.42f, 1};

// Side columns, from the screen's left and right edges.
constexpr float kColumnX = 78;
constexpr float kTopButtonY = 80;
constexpr float kCrayonsY = -55;
constexpr float kCrayonSpacing = 52;
constexpr float kCrayonScale = 0.75f;
constexpr float kEraserY = -205;
constexpr Vec2 kEraserSize{100, 75};
constexpr float kArrowY = -305;
constexpr float kStarsY = 10;
constexpr Vec2 kWriteStarStep{0, -66};
constexpr float kStarScale = 0.56f;
constexpr float kReplayY = -185;

constexpr int kPaperDepth = 0;
constexpr int kLinesDepth = 1;
constexpr int kRimDepth = 2;
constexpr int kBodyDepth = 3;
constexpr int kGuideDepth = 4;
constexpr int kCheckpointDepth = 8;
constexpr int kWritePauseDepth = 20;

std::string Letter(int n, bool upper) {
    const char c = static_cast<char>('a' + n);
    return std::string(1, upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
}

// The shared letter tile, with its label held between the tile's top and bottom so the screen can
// nudge tall and deep lower-case letters into the middle.
Template StripTileTemplate() {
    Template tile = LetterTileTemplate();
    tile.build = [inner = tile.build](GameObject& o) {
        inner(o);
        if (Label* label = LetterTileLabel(o)) {
            label->SetAnchor(Side::Bottom, &o, 0, 0);
            label->SetAnchor(Side::Top, &o, 1, 0);
        }
    };
    return tile;
}

Widget& AddPlayWidget(GameObject& parent, const std::string& name, GameObject& area) {
    Widget& play = AddContainer(parent, name, {kLetterX, 0, 0}, {kLetterBox.width, kAreaSize.y});
    play.SetAnchor(Side::Bottom, &area, 0, 0);
    play.SetAnchor(Side::Top, &area, 1, 0);
    return play;
}

StrokeLetterLabel& AddLetterLabel(GameObject& parent, const std::string& name,
                                  const std::shared_ptr<const LetterStrokes>& letters, float ink, Color color, int depth) {
    GameObject& o = parent.AddChild(name);
    o.transform().SetLocalPosition({0, 0, 1});
    auto* label = o.AddComponent<StrokeLetterLabel>();
    label->SetOverflow(Label::Overflow::ClampContent);
    label->SetDimensions(kLetterBox.width, kLetterBox.height);
    label->SetFontSize(kLetterBox.height * 0.6f);
    label->letters = letters;
    label->inkWidth = ink;
    label->color = color;
    label->depth = depth;
    return *label;
}

void AddWritingLines(GameObject& play, const std::shared_ptr<const LetterStrokes>& letters, Widget& paper) {
    if (!letters) return;
    const float left = kPaperAt.x - kPaperSize.x / 2 + kLineInset - kLetterX;
    const float right = kPaperAt.x + kPaperSize.x / 2 - kLineInset - kLetterX;
    GameObject& o = play.AddChild("WritingLines");
    o.transform().SetLocalPosition({(left + right) / 2, 0, 0});
    auto* lines = o.AddComponent<WritingLines>();
    lines->SetDimensions(right - left, kAreaSize.y);
    lines->depth = kLinesDepth;
    lines->within = &paper;
    const LetterBox box(*letters, letters->Letters().front(), kLetterBox);
    const LetterFrame& frame = box.Frame();
    auto y = [&](float frameY) { return box.LineY(frameY) - kLetterBox.height / 2; };
    lines->SetLines({{y(frame.descender), kLineWidth, kPaleLine, false},
                     {y(frame.baseline), kLineWidth, kBaseLine, false},
                     {y(frame.xHeight), kLineWidth, kMidLine, true},
                     {y(frame.capHeight), kLineWidth, kPaleLine, false}});
}

}  // namespace

void BuildWriteScene(World& world) {
    World::BuildScope scope(world);
    const std::shared_ptr<const LetterStrokes> letters = LoadLetterStrokes();

    GameObject& ui = MakeScreen(world, "Textures/BG_Write");
    GameObject& controllerObject = world.CreateObject("WriteSceenScript");
    auto* screen = controllerObject.AddComponent<WriteSceenScript>();
    screen->m_BackGround = ScreenBackground(ui);
    screen->m_UnlitTransparentColored = kUnlitTransparentColored;
    screen->m_LoopBGSoundManager = AlphabetMusicTemplate();

    const LetterStrip strip = AddLetterStrip(ui);
    screen->m_Table = strip.table;
    screen->m_Highligher = strip.highlighter;
    screen->m_prfb_Alphabet = StripTileTemplate();

    // --- the sheet
    GameObject& sheet = ui.AddChild("WritePanel");
    auto* paper = sheet.AddChild("Paper").AddComponent<WritingPaper>();
    paper->transform().SetLocalPosition(kPaperAt);
    paper->SetDimensions(kPaperSize.x, kPaperSize.y);
    paper->color = kPaper;
    paper->borderColor = kPaperBorder;
    paper->depth = kPaperDepth;
    Widget& area = AddContainer(sheet, "WritingArea", kAreaAt, kAreaSize);

    Widget& play1 = AddPlayWidget(sheet, "Play1Widget", area.gameObject());
    Widget& play3 = AddPlayWidget(sheet, "Play3Widget", area.gameObject());
    screen->wdg_1PlayWidget = &play1;
    screen->wdg_3PlayWidget = &play3;
    AddWritingLines(play1.gameObject(), letters, *paper);
    StrokeLetterLabel& body = AddLetterLabel(play1.gameObject(), "Letter", letters, kBodyWidth, kBody, kBodyDepth);
    StrokeLetterLabel& rim =
        AddLetterLabel(body.gameObject(), "OutLine", letters, kBodyWidth + 2 * kRimWidth, kRim, kRimDepth);
    rim.transform().SetLocalPosition({0, 0, 0});
    screen->m_lbl_Alphabet1 = &body;
    screen->m_lbl_OutLineAlphabet = &rim;

    // --- outlines with their demonstrations, and the checkpoints
    GameObject& outlines = play1.gameObject().AddChild("LineAlphabets");
    outlines.transform().SetLocalPosition({0, 0, 1});
    screen->m_LineAlphabetContaimer = &outlines;
    GameObject& points = play3.gameObject().AddChild("Points");
    screen->m_CheckpointsContainer = &points;
    std::vector<GameObject*> upperGroups, lowerGroups;
    for (int n = 0; letters && n < kLetters; ++n) {
        GameObject& outline = outlines.AddChild("Line_" + std::to_string(n));
        for (bool upper : {true, false}) {
            const std::string letter = Letter(n, upper);
            AddLetterDemonstration(outline, (upper ? "Upper_" : "Lower_") + letter, letters, letter[0], upper,
                                   kLetterBox, {.depth = kGuideDepth});
            const LetterBox box(*letters, letter[0], kLetterBox);
            GameObject& group = AddCheckpointGroup(points, "Points_" + letter, LetterCheckpointSpots(box),
                                                   CheckpointColliderSide(box), kCheckpointDepth);
            (upper ? upperGroups : lowerGroups).push_back(&group);
        }
        screen->arrLineAlphabet.push_back(&outline);
    }

    // --- the side columns: the two layouts of crayons and stars (one of each shows), buttons
    GameObject& left = PinToScreen(ui, "LeftSide", {0, 0.5f});
    GameObject& right = PinToScreen(ui, "RightSide", {1, 0.5f});
    const StarRow starsFree =
        AddStarRow(right, "StarsFree", {-kColumnX, kStarsY, 0}, kWriteStarStep, kStarScale, look::kContentDepth);
    const StarRow starsPro =
        AddStarRow(left, "StarsPro", {kColumnX, kStarsY, 0}, kWriteStarStep, kStarScale, look::kContentDepth);
    screen->m_StarsWidget_Free = starsFree.row;
    screen->m_StarsWidget_Pro = starsPro.row;
    AddPlayHandler(ui, upperGroups, lowerGroups, starsPro, starsFree);
    const Crayons crayonsFree = AddCrayons(left, "CrayonsFree", {kColumnX, kCrayonsY, 0}, kCrayonSpacing, kCrayonScale,
                                           look::kContentDepth);
    const Crayons crayonsPro = AddCrayons(right, "CrayonsPro", {-kColumnX, kCrayonsY, 0}, kCrayonSpacing, kCrayonScale,
                                          look::kContentDepth);
    screen->m_CrayonWidget_Free = crayonsFree.widget;
    screen->m_CrayonWidget_Pro = crayonsPro.widget;
    screen->m_BackButton = &AddButton(left, "BackButton", {.sprite = "Button_Pause"}, {kColumnX, kTopButtonY, 0});
    screen->m_LeftArrowButton = &AddButton(left, "LeftArrowButton", {.sprite = "Button_Left"}, {kColumnX, kArrowY, 0});
    screen->m_RightArrowButton =
        &AddButton(right, "RightArrowButton", {.sprite = "Button_Right"}, {-kColumnX, kArrowY, 0});
    GameObject& eraser =
        AddButton(left, "EraserButton", {.sprite = "Eraser", .size = kEraserSize}, {kColumnX, kEraserY, 0});
    GameObject& replay = AddButton(right, "ReplayButton", {.sprite = "Button_Replay"}, {-kColumnX, kReplayY, 0});

    // --- the crayon, drawing into the area from its left edge
    GameObject& strokes = world.CreateObject("Lines");
    GameObject& drawLineObject = sheet.AddChild("DrawLine");
    drawLineObject.transform().SetLocalPosition({kAreaAt.x - kAreaSize.x / 2, kAreaAt.y, 0});
    // The area is the right half of this panel, and 96 % of its height.
    auto* areaPanel = drawLineObject.AddChild("WritingPanel").AddComponent<Panel>();
    areaPanel->SetAnchor(Side::Left, &area.gameObject(), 0, -kAreaSize.x);
    areaPanel->SetAnchor(Side::Right, &area.gameObject(), 1, 0);
    areaPanel->SetAnchor(Side::Bottom, &area.gameObject(), 0, -kAreaSize.y / 48);
    areaPanel->SetAnchor(Side::Top, &area.gameObject(), 1, kAreaSize.y / 48);
    auto* drawLine = drawLineObject.AddComponent<DrawLine>();
    drawLine->m_RedColorButton = {crayonsPro.red, crayonsFree.red};
    drawLine->m_YellowColorButton = {crayonsPro.yellow, crayonsFree.yellow};
    drawLine->m_BlueColorButton = {crayonsPro.blue, crayonsFree.blue};
    drawLine->_WriteSceenScript = screen;
    drawLine->m_UIPanel = areaPanel;
    drawLine->m_EraserButton = &eraser;
    drawLine->m_ReplayButton = &replay;
    drawLine->MyCamera = ui.GetComponent<UIRoot>()->camera();
    drawLine->m_Parent = &strokes;
    screen->_DrawLine = drawLine;

    // --- the pause screen
    const ExitPanel pause = AddExitPanel(ui, "PauseScreen", kWritePauseDepth);
    // While the pause screen shows, the child's strokes (drawn above all the UI) hide with what it covers.
    pause.panel->AddComponent<HideWhileShown>()->target = &strokes;
    screen->m_PauseScreen = pause.panel;
    screen->m_ResumeButton = pause.stayButton;
    screen->m_ExitButton = pause.leaveButton;
}

}  // namespace meadow
