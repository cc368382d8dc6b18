#pragma once
// The chalk of the blackboard: strokes that follow the finger inside the drawing area, six colours
// and six widths, undo and redo, the wipe with the duster, saving the board as a picture, and the
// recording of every stroke, played back stroke by stroke and point by point, once or in a loop.
//
// The drawing area is m_UIPanel, centred on this object, without its top 90 units (where the
// buttons are). A press outside it draws nothing; leaving it ends the stroke.
//
// The board is in one of four states: idle, drawing (isMousePressed), wiping (isWiping) and
// playing back (isRecordingPlayBack, perhaps in a loop). Every action first ends a stroke still
// being drawn (a second finger may tap a button), so the recording always holds one entry per
// stroke object on the board once the board is idle.
//
// A stroke that will not change again (ended, redone, played back to its last point) goes into
// m_StrokeLayer's picture; undo and the wipe destroy strokes, and the picture begins again.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/io/picture_folder.h"

namespace meadow {

class BlackBoardScript;
class Camera;
class Label;
class LineLayer;
class LineRenderer;
class Panel;
class Sprite;
class Widget;

class BlackBoardDrawLine : public Component {
public:
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kYellow{1, 1, 0, 1};
    static constexpr Color kBlue{0, 0, 1, 1};
    static constexpr Color kPurple{1, 0, 1, 1};
    static constexpr Color kOrange{1, 0.5f, 0, 1};
    static constexpr Color kGreen{0, 1, 0, 1};
    static constexpr Vec3 kChosenScale{1.4f, 1.35f, 1.25f};
    // The top of the panel, where the buttons are, is not drawn on.
    static constexpr float kTopNotDrawable = 90;
    static constexpr int kStrokeSortingOrder = 10;
    // Where the duster starts, then the four places it moves through.
    static constexpr std::array<Vec3, 5> kDusterPath{
        {{454, 137, 0}, {80, -254, 0}, {0, 150, 0}, {-427, -270, 0}, {-338, 123, 0}}};
    // The widest width is this many times fSizeBaseValue; a stroke's edge may lie this much
    // (world units) further out, rounded to pixels.
    static constexpr int kWidestSize = 6;
    static constexpr float kStrokeSpill = 0.02f;
    // How much a button that would do nothing is faded.
    static constexpr float kUnavailableAlpha = 0.4f;

    // What is said on the screen after a save.
    static constexpr const char* kSavedNote = "Saved!";
    static constexpr const char* kNoRoomNote = "No room left to save the drawing";
    static constexpr const char* kNotAllowedNote = "Drawings cannot be saved in this folder";
    static constexpr const char* kFailedNote = "The drawing could not be saved";

    // One recorded stroke: what undo puts aside for redo.
    struct RecordedStroke {
        std::vector<Vec3> points;
        Color color;
        float size = 0;
    };

    // Set in the scene.
    BlackBoardScript* _WriteSceenScript = nullptr;
    GameObject* m_RedColorButton = nullptr;
    GameObject* m_YellowColorButton = nullptr;
    GameObject* m_BlueColorButton = nullptr;
    GameObject* m_PurpleColorButton = nullptr;
    GameObject* m_OrangeColorButton = nullptr;
    GameObject* m_GreenColorButton = nullptr;
    GameObject* m_Size1_Button = nullptr;
    GameObject* m_Size2_Button = nullptr;
    GameObject* m_Size3_Button = nullptr;
    GameObject* m_Size4_Button = nullptr;
    GameObject* m_Size5_Button = nullptr;
    GameObject* m_Size6_Button = nullptr;
    GameObject* m_PlayButton = nullptr;
    Sprite* m_PlayButtonImage = nullptr;
    Label* m_PlayButtonLabel = nullptr;
    GameObject* m_PlayInLoopButton = nullptr;
    Label* m_PlayInLoopLabel = nullptr;
    GameObject* m_ReplayButton = nullptr;  // the wipe
    GameObject* m_UndoButton = nullptr;
    GameObject* m_RedoButton = nullptr;
    GameObject* m_SaveButton = nullptr;
    Label* m_SaveNote = nullptr;
    GameObject* m_MovingDuster = nullptr;
    Widget* m_BlackDusterBg = nullptr;
    GameObject* m_DotIndicator = nullptr;
    Panel* m_UIPanel = nullptr;
    std::string _material;  // texture of every stroke; empty draws plain colour
    Camera* MyCamera = nullptr;
    GameObject* m_Parent = nullptr;
    // Where finished strokes are drawn once and kept (on m_Parent); without one each stroke draws itself.
    LineLayer* m_StrokeLayer = nullptr;
    // Where saved drawings go; nothing is saved without one.
    std::shared_ptr<PictureFolder> m_Drawings;

    // The recording: entry k of each list describes stroke k.
    std::vector<std::vector<Vec3>> arrOfPosList;
    std::vector<Color> arrOfColor;
    std::vector<float> arrOfSize;
    // Strokes taken away by undo, the last one taken on top. A new stroke or a wipe clears them.
    std::vector<RecordedStroke> arrOfRedo;

    std::vector<Ref<GameObject>> lineRendererList;
    std::vector<Vec3> pointsList;
    Ref<LineRenderer> line;
    bool isMousePressed = false;
    bool isRecordingPlayBack = false;
    bool isPlayInLoop = false;
    bool isWiping = false;
    Color ColorSelected = Color::White();
    float SizeSelected = 0.1f;
    float fSizeBaseValue = 0.02f;
    Vec3 mousePos{};

    void Start() override;
    void Update() override;

    void InitDrawLine();
    void DefaultColor();
    void DefaultSize();
    bool IsOutOfBound(Vec2 screenPosition) const;
    void CreatAndInitLineRenderer();

    void RedColorButtonOnTap(GameObject& button);
    void YellowColorButtonOnTap(GameObject& button);
    void BlueColorButtonOnTap(GameObject& button);
    void PurpleColorButtonOnTap(GameObject& button);
    void OrangeColorButtonOnTap(GameObject& button);
    void GreenColorButtonOnTap(GameObject& button);
    void SetCrayonScale(GameObject& button);
    void Size1x_ButtonOnTap(GameObject& button);
    void Size2x_ButtonOnTap(GameObject& button);
    void Size3x_ButtonOnTap(GameObject& button);
    void Size4x_ButtonOnTap(GameObject& button);
    void Size5x_ButtonOnTap(GameObject& button);
    void Size6x_ButtonOnTap(GameObject& button);
    void SetSizeCrayonScale(GameObject& button);

    void UndoButtonOnTap(GameObject& button);
    void RedoButtonOnTap(GameObject& button);
    void ReplayButtonOnTap(GameObject& button);
    Routine PlayDusterAnim();
    void PlayButtonOnTap(GameObject& button);
    void PlayInLoopButtonOnTap(GameObject& button);
    Routine PlayLineRenderer();
    // Writes the drawing area as it shows now into m_Drawings, and says how it went.
    void SaveButtonOnTap(GameObject& button);
    void PlaySoundClipFromResource(std::string_view path);

    // The drawing area in screen pixels (origin lower left): what a save writes.
    Rect DrawableScreenArea() const;

private:
    void BindButtons();
    void SetSize(GameObject& button, int factor);
    void FollowPointer();
    void AppendPoint(Vec3 point);
    // Records the stroke being drawn, if one is, and lifts the chalk.
    void EndStroke();
    LineRenderer& CreateStroke(Color color, float size);
    // A stroke that will not change again goes into the picture of finished strokes.
    void KeepStroke(LineRenderer* stroke);
    // The picture of finished strokes covers the drawing area and what a stroke in it can reach.
    void KeepStrokesToTheBoard();
    void DestroyStrokes();
    void StartPlayback();
    void ShowPlayButton();
    // The exit, wipe, undo, redo and save buttons, hidden while the duster or a playback runs.
    void ShowBoardButtons(bool shown);
    void ShowWhatIsAvailable();
    void ShowSaveNote(SaveOutcome outcome);
    double Now() const;
    // Waits until the game time `at`, and not at all when it has come.
    Routine WaitUntil(double at);

    // The stroke being drawn keeps the colour and width it began with, whatever is chosen meanwhile.
    Color m_strokeColor;
    float m_strokeSize = 0;
    RoutineHandle m_playback;
};

}  // namespace meadow
