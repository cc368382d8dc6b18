// The blackboard's chalk. What the child sees and hears (waits in blackboard_waits.h):
//
//  1. At the start: yellow chalk and the 2x width are chosen (both enlarged); no play button.
//  2. A press inside the area starts a stroke in the chosen colour and width; the dot follows the
//     finger and the play button shows "Recording". Lifting the finger, or leaving the area,
//     ends and records the stroke; the play button shows "Play". A tap records a one-point stroke.
//  3. Every button tap first plays "Sounds/onec/ButtonTap".
//  4. Undo takes the last stroke away, redo brings it back; a new stroke or a wipe ends redoing.
//  5. Wipe: the exit, wipe, undo, redo and save buttons hide and the duster appears at
//     (454, 137). At 0 s the strokes start to fade under the veil (kVeilFade, ease-out) while the
//     duster moves through four places, kDusterMove each. At 1.2 s the board is clean, the duster
//     goes and the buttons come back; the recording is empty, so the play button hides.
//  6. Play: the buttons hide and the board empties. After kPlaybackStart, each stroke comes back
//     kBeforeStroke after the one before, growing by a point every kBeforePoint. kPlaybackEnd
//     after the last point the buttons come back: 1.2 + 0.2 x strokes + 0.015 x points s in all.
//  7. Loop: "Loop ON" and a playback that starts again each time it ends; the buttons stay but do
//     nothing meanwhile. A tap during the loop shows "Loop OFF" and the pass playing is the last.
//  8. Save: the drawing area is written as a picture; "Saved!" (or why it could not be) shows
//     below the board for kSaveNoteShown.
#include "alphabet/games/blackboard_draw_line.h"

#include <cmath>

#include "alphabet/common/stroke_points.h"
#include "alphabet/games/blackboard_screen.h"
#include "alphabet/games/blackboard_waits.h"
#include "frame/kit/controller_helpers.h"
#include "frame/play_sound_clip.h"
#include "frame/sort_layer_scripts.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_layer.h"
#include "platform/render/line_renderer.h"
#include "platform/services/services.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tap_handler.h"
#include "platform/ui/tween/tween_alpha.h"
#include "platform/ui/tween/tween_position.h"

namespace meadow {
namespace {

constexpr const char* kBlackboardDrawLineTapClip = "Sounds/onec/ButtonTap";
constexpr const char* kHideSaveNote = "HideSaveNote";

void FadeAtOnce(Widget& widget, float alpha) { TweenAlpha::Begin(widget.gameObject(), 0, alpha); }

void BlackboardDrawLinePlaceAtOnce(GameObject& object, Vec3 at) { TweenPosition::Begin(object, 0, at); }

void ShowAvailable(GameObject* button, bool available) {
    if (auto* sprite = button ? button->GetComponent<Sprite>() : nullptr)
        sprite->SetAlpha(available ? 1 : BlackBoardDrawLine::kUnavailableAlpha);
}

}  // namespace

void BlackBoardDrawLine::Start() {
    BindButtons();
    InitDrawLine();
}

void BlackBoardDrawLine::BindButtons() {
    using Handler = void (BlackBoardDrawLine::*)(GameObject&);
    const std::pair<GameObject*, Handler> buttons[] = {
        {m_RedColorButton, &BlackBoardDrawLine::RedColorButtonOnTap},
        {m_YellowColorButton, &BlackBoardDrawLine::YellowColorButtonOnTap},
        {m_BlueColorButton, &BlackBoardDrawLine::BlueColorButtonOnTap},
        {m_PurpleColorButton, &BlackBoardDrawLine::PurpleColorButtonOnTap},
        {m_OrangeColorButton, &BlackBoardDrawLine::OrangeColorButtonOnTap},
        {m_GreenColorButton, &BlackBoardDrawLine::GreenColorButtonOnTap},
        {m_Size1_Button, &BlackBoardDrawLine::Size1x_ButtonOnTap},
        {m_Size2_Button, &BlackBoardDrawLine::Size2x_ButtonOnTap},
        {m_Size3_Button, &BlackBoardDrawLine::Size3x_ButtonOnTap},
        {m_Size4_Button, &BlackBoardDrawLine::Size4x_ButtonOnTap},
        {m_Size5_Button, &BlackBoardDrawLine::Size5x_ButtonOnTap},
        {m_Size6_Button, &BlackBoardDrawLine::Size6x_ButtonOnTap},
        {m_PlayButton, &BlackBoardDrawLine::PlayButtonOnTap},
        {m_PlayInLoopButton, &BlackBoardDrawLine::PlayInLoopButtonOnTap},
        {m_ReplayButton, &BlackBoardDrawLine::ReplayButtonOnTap},
        {m_UndoButton, &BlackBoardDrawLine::UndoButtonOnTap},
        {m_RedoButton, &BlackBoardDrawLine::RedoButtonOnTap},
        {m_SaveButton, &BlackBoardDrawLine::SaveButtonOnTap},
    };
    for (const auto& entry : buttons) {
        if (!entry.first) continue;
        const Handler onTap = entry.second;
        Bind(*entry.first, [this, onTap](GameObject& tapped) {
            PlaySoundClipFromResource(kBlackboardDrawLineTapClip);
            (this->*onTap)(tapped);
        });
    }
}

void BlackBoardDrawLine::InitDrawLine() {
    lineRendererList.clear();
    isMousePressed = false;
    pointsList = {};
    DefaultColor();
    DefaultSize();
    if (m_PlayInLoopLabel) m_PlayInLoopLabel->SetText("Loop OFF");
}

// Yellow, without the tap's sound.
void BlackBoardDrawLine::DefaultColor() {
    if (m_YellowColorButton) YellowColorButtonOnTap(*m_YellowColorButton);
}

void BlackBoardDrawLine::DefaultSize() {
    if (m_Size2_Button) Size2x_ButtonOnTap(*m_Size2_Button);
}

bool BlackBoardDrawLine::IsOutOfBound(Vec2 screenPosition) const {
    World& world = gameObject().world();
    const Camera* camera = Camera::ForLayer(world, gameObject().layer());
    if (!camera || !m_UIPanel) return true;
    const Vec3 local = transform().InverseTransformPoint(camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0}));
    const Rect panel = m_UIPanel->localRect();
    if (std::abs(local.x) > 0.5f * panel.width) return true;
    if (local.y > 0) return std::abs(local.y) > 0.5f * panel.height - kTopNotDrawable;
    return std::abs(local.y) > 0.5f * panel.height;
}

Rect BlackBoardDrawLine::DrawableScreenArea() const {
    const Camera* camera = Camera::ForLayer(gameObject().world(), gameObject().layer());
    if (!camera || !m_UIPanel) return {};
    const Rect panel = m_UIPanel->localRect();
    const Vec3 low = camera->WorldToScreenPoint(transform().TransformPoint({-0.5f * panel.width, -0.5f * panel.height, 0}));
    const Vec3 high = camera->WorldToScreenPoint(
        transform().TransformPoint({0.5f * panel.width, 0.5f * panel.height - kTopNotDrawable, 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// --- every frame

void BlackBoardDrawLine::Update() {
    const bool drawEnabled = _WriteSceenScript && _WriteSceenScript->isDrawEnable;
    // The exit panel opened mid-stroke: the stroke ends here, and does not go on after "No".
    if (!drawEnabled) EndStroke();
    // Nothing is drawn under the duster: such a stroke would be recorded after the recording was
    // emptied and then wiped off the board, and undo and playback would no longer match the board.
    if (drawEnabled && !isRecordingPlayBack && !isWiping) FollowPointer();
    KeepStrokesToTheBoard();
    // After the pointer, so the look is this frame's: "Play" in the frame the finger lifts.
    ShowPlayButton();
    ShowWhatIsAvailable();
    if (m_DotIndicator) {
        Show(m_DotIndicator, isMousePressed);
        if (isMousePressed) {
            const Camera* camera = Camera::ForLayer(gameObject().world(), gameObject().layer());
            const Vec2 pointer = gameObject().world().input().pointerPosition();
            if (camera) {
                Vec3 at = transform().InverseTransformPoint(camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}));
                at.z = 0;
                m_DotIndicator->transform().SetLocalPosition(at);
            }
        }
    }
}

void BlackBoardDrawLine::ShowPlayButton() {
    if (!m_PlayButton) return;
    const bool shown = !isRecordingPlayBack && (isMousePressed || !arrOfPosList.empty());
    Show(m_PlayButton, shown);
    if (!shown) return;
    if (m_PlayButtonImage) m_PlayButtonImage->SetSpriteName(isMousePressed ? "Recording_Button" : "Play_Button");
    if (m_PlayButtonLabel) m_PlayButtonLabel->SetText(isMousePressed ? "Recording" : "Play");
}

void BlackBoardDrawLine::ShowWhatIsAvailable() {
    const bool onBoard = !lineRendererList.empty();
    ShowAvailable(m_UndoButton, onBoard);
    ShowAvailable(m_ReplayButton, onBoard);
    ShowAvailable(m_SaveButton, onBoard);
    ShowAvailable(m_RedoButton, !arrOfRedo.empty());
    ShowAvailable(m_PlayInLoopButton, isRecordingPlayBack ? isPlayInLoop : isMousePressed || !arrOfPosList.empty());
}

void BlackBoardDrawLine::FollowPointer() {
    const Input& input = gameObject().world().input();
    const Vec2 pointer = input.pointerPosition();
    if (input.GetPointerDown() && !IsOutOfBound(pointer)) {
        isMousePressed = true;
        arrOfRedo.clear();
        CreatAndInitLineRenderer();
    } else if (input.GetPointerUp()) {
        EndStroke();
    }
    if (!isMousePressed) return;
    if (IsOutOfBound(pointer)) {
        EndStroke();
        return;
    }
    if (!MyCamera) return;
    mousePos = MyCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    mousePos.z = 0;
    AppendPoint(mousePos);
}

void BlackBoardDrawLine::AppendPoint(Vec3 point) { AppendStrokePoint(pointsList, line.Get(), point); }

void BlackBoardDrawLine::EndStroke() {
    if (!isMousePressed) return;
    isMousePressed = false;
    // The recording keeps the list itself; the next stroke gets a fresh one.
    arrOfPosList.push_back(std::move(pointsList));
    pointsList = {};
    arrOfColor.push_back(m_strokeColor);
    arrOfSize.push_back(m_strokeSize);
    KeepStroke(line.Get());
}

// --- strokes

LineRenderer& BlackBoardDrawLine::CreateStroke(Color color, float size) {
    World& world = gameObject().world();
    GameObject& stroke = world.CreateObject("Stroke", m_Parent ? &m_Parent->transform() : nullptr);
    stroke.transform().SetLocalPosition({0, 0, 0});
    stroke.AddComponent<LineRendererSortLayerScript>()->iSortingOrder = kStrokeSortingOrder;
    auto* renderer = stroke.AddComponent<LineRenderer>();
    renderer->material = _material;
    renderer->SetPositionCount(0);
    renderer->startWidth = renderer->endWidth = size;
    renderer->startColor = renderer->endColor = color;
    renderer->useWorldSpace = false;
    lineRendererList.emplace_back(&stroke);
    return *renderer;
}

// Every point of a stroke is inside the drawing area, so a stroke reaches past it by half the
// widest width at most: the picture of finished strokes covers no more.
void BlackBoardDrawLine::KeepStrokesToTheBoard() {
    if (!m_StrokeLayer || !m_UIPanel) return;
    const Rect panel = m_UIPanel->localRect();
    const Vec3 low = transform().TransformPoint({-0.5f * panel.width, -0.5f * panel.height, 0});
    const Vec3 high = transform().TransformPoint({0.5f * panel.width, 0.5f * panel.height, 0});
    const float spill = 0.5f * fSizeBaseValue * kWidestSize + kStrokeSpill;
    m_StrokeLayer->area = Rect{low.x - spill, low.y - spill, high.x - low.x + 2 * spill, high.y - low.y + 2 * spill};
}

void BlackBoardDrawLine::KeepStroke(LineRenderer* stroke) {
    if (stroke && m_StrokeLayer) m_StrokeLayer->Keep(*stroke);
}

void BlackBoardDrawLine::CreatAndInitLineRenderer() {
    m_strokeColor = ColorSelected;
    m_strokeSize = SizeSelected;
    line = &CreateStroke(ColorSelected, SizeSelected);
    pointsList = {};
}

void BlackBoardDrawLine::DestroyStrokes() {
    World& world = gameObject().world();
    for (const Ref<GameObject>& stroke : lineRendererList)
        if (stroke) world.Destroy(stroke.Get());
    lineRendererList.clear();
    line = nullptr;
}

// --- chalks and widths

void BlackBoardDrawLine::RedColorButtonOnTap(GameObject& button) {
    ColorSelected = kRed;
    SetCrayonScale(button);
}

void BlackBoardDrawLine::YellowColorButtonOnTap(GameObject& button) {
    ColorSelected = kYellow;
    SetCrayonScale(button);
}

void BlackBoardDrawLine::BlueColorButtonOnTap(GameObject& button) {
    ColorSelected = kBlue;
    SetCrayonScale(button);
}

void BlackBoardDrawLine::PurpleColorButtonOnTap(GameObject& button) {
    ColorSelected = kPurple;
    SetCrayonScale(button);
}

void BlackBoardDrawLine::OrangeColorButtonOnTap(GameObject& button) {
    ColorSelected = kOrange;
    SetCrayonScale(button);
}

void BlackBoardDrawLine::GreenColorButtonOnTap(GameObject& button) {
    ColorSelected = kGreen;
    SetCrayonScale(button);
}

void BlackBoardDrawLine::SetCrayonScale(GameObject& button) {
    for (GameObject* chalk : {m_RedColorButton, m_YellowColorButton, m_BlueColorButton, m_PurpleColorButton,
                              m_OrangeColorButton, m_GreenColorButton})
        if (chalk) chalk->transform().SetLocalScale({1, 1, 1});
    button.transform().SetLocalScale(kChosenScale);
}

void BlackBoardDrawLine::SetSize(GameObject& button, int factor) {
    SizeSelected = fSizeBaseValue * static_cast<float>(factor);
    SetSizeCrayonScale(button);
}

void BlackBoardDrawLine::Size1x_ButtonOnTap(GameObject& button) { SetSize(button, 1); }
void BlackBoardDrawLine::Size2x_ButtonOnTap(GameObject& button) { SetSize(button, 2); }
void BlackBoardDrawLine::Size3x_ButtonOnTap(GameObject& button) { SetSize(button, 3); }
void BlackBoardDrawLine::Size4x_ButtonOnTap(GameObject& button) { SetSize(button, 4); }
void BlackBoardDrawLine::Size5x_ButtonOnTap(GameObject& button) { SetSize(button, 5); }
void BlackBoardDrawLine::Size6x_ButtonOnTap(GameObject& button) { SetSize(button, 6); }

void BlackBoardDrawLine::SetSizeCrayonScale(GameObject& button) {
    for (GameObject* size :
         {m_Size1_Button, m_Size2_Button, m_Size3_Button, m_Size4_Button, m_Size5_Button, m_Size6_Button})
        if (size) size->transform().SetLocalScale({1, 1, 1});
    button.transform().SetLocalScale(kChosenScale);
}

// --- undo and redo

void BlackBoardDrawLine::UndoButtonOnTap(GameObject&) {
    if (isRecordingPlayBack || isWiping) return;
    EndStroke();
    if (!arrOfPosList.empty()) {
        arrOfRedo.push_back({std::move(arrOfPosList.back()), arrOfColor.back(), arrOfSize.back()});
        arrOfPosList.pop_back();
    }
    if (!arrOfColor.empty()) arrOfColor.pop_back();
    if (!arrOfSize.empty()) arrOfSize.pop_back();
    if (lineRendererList.empty()) return;
    if (GameObject* last = lineRendererList.back().Get()) gameObject().world().Destroy(last);
    lineRendererList.pop_back();
}

void BlackBoardDrawLine::RedoButtonOnTap(GameObject&) {
    if (isRecordingPlayBack || isWiping) return;
    EndStroke();
    if (arrOfRedo.empty()) return;
    RecordedStroke stroke = std::move(arrOfRedo.back());
    arrOfRedo.pop_back();
    LineRenderer& redone = CreateStroke(stroke.color, stroke.size);
    redone.SetPositions(stroke.points);
    KeepStroke(&redone);
    arrOfPosList.push_back(std::move(stroke.points));
    arrOfColor.push_back(stroke.color);
    arrOfSize.push_back(stroke.size);
}

// --- the wipe

void BlackBoardDrawLine::ReplayButtonOnTap(GameObject&) {
    if (isRecordingPlayBack || isWiping) return;
    EndStroke();
    if (lineRendererList.empty()) return;
    ShowBoardButtons(false);
    arrOfPosList.clear();
    arrOfColor.clear();
    arrOfSize.clear();
    arrOfRedo.clear();
    isWiping = true;
    StartRoutine(PlayDusterAnim());
}

Routine BlackBoardDrawLine::PlayDusterAnim() {
    Show(m_MovingDuster, true);
    if (m_BlackDusterBg) FadeAtOnce(*m_BlackDusterBg, 0);
    if (m_MovingDuster) BlackboardDrawLinePlaceAtOnce(*m_MovingDuster, kDusterPath[0]);
    if (m_BlackDusterBg) TweenAlpha::Begin(m_BlackDusterBg->gameObject(), blackboard::kVeilFade, 1)->method = EaseMethod::EaseOut;
    double at = Now();
    for (std::size_t i = 1; i < kDusterPath.size(); ++i) {
        // From the place it should have reached: the move before finishes in the tweens of the
        // frame this one starts in, which come after.
        if (m_MovingDuster) {
            m_MovingDuster->transform().SetLocalPosition(kDusterPath[i - 1]);
            TweenPosition::Begin(*m_MovingDuster, blackboard::kDusterMove, kDusterPath[i]);
        }
        co_await WaitUntil(at += blackboard::kDusterMove);
    }
    if (m_BlackDusterBg) FadeAtOnce(*m_BlackDusterBg, 0);
    DestroyStrokes();
    Show(m_MovingDuster, false);
    ShowBoardButtons(true);
    isWiping = false;
}

// --- playback

void BlackBoardDrawLine::PlayButtonOnTap(GameObject&) {
    if (isRecordingPlayBack || isWiping) return;
    EndStroke();
    if (arrOfPosList.empty()) return;
    ShowBoardButtons(false);
    StartPlayback();
}

void BlackBoardDrawLine::PlayInLoopButtonOnTap(GameObject&) {
    if (isWiping) return;
    if (isRecordingPlayBack) {
        if (!isPlayInLoop) return;
        isPlayInLoop = false;
        if (m_PlayInLoopLabel) m_PlayInLoopLabel->SetText("Loop OFF");
        return;
    }
    EndStroke();
    // With nothing recorded, an endless empty playback would only block the board.
    if (arrOfPosList.empty()) return;
    isPlayInLoop = true;
    if (m_PlayInLoopLabel) m_PlayInLoopLabel->SetText("Loop ON");
    StartPlayback();
}

void BlackBoardDrawLine::StartPlayback() {
    // Set at once, so a tap in the same frame already finds the playback running.
    isRecordingPlayBack = true;
    m_playback = StartRoutine(PlayLineRenderer());
}

// Each wait runs from the deadline of the one before, not from the frame it ended on, so a
// playback lasts its 1.2 + 0.2 s + 0.015 p seconds to within a frame although a point's wait is
// shorter than a frame: points already due are drawn in the same frame.
Routine BlackBoardDrawLine::PlayLineRenderer() {
    double at = Now();
    do {
        isRecordingPlayBack = true;
        DestroyStrokes();
        co_await WaitUntil(at += blackboard::kPlaybackStart);
        for (std::size_t k = 0; k < arrOfPosList.size(); ++k) {
            co_await WaitUntil(at += blackboard::kBeforeStroke);
            Ref<LineRenderer> replay = &CreateStroke(arrOfColor[k], arrOfSize[k]);
            const std::vector<Vec3>& points = arrOfPosList[k];
            for (std::size_t i = 0; i < points.size(); ++i) {
                co_await WaitUntil(at += blackboard::kBeforePoint);
                if (!replay) break;
                replay->SetPositionCount(static_cast<int>(i) + 1);
                replay->SetPosition(static_cast<int>(i), points[i]);
            }
            KeepStroke(replay.Get());
        }
        co_await WaitUntil(at += blackboard::kPlaybackEnd);
        isRecordingPlayBack = false;
        ShowBoardButtons(true);
    } while (isPlayInLoop);
}

Routine BlackBoardDrawLine::WaitUntil(double at) {
    if (at > Now()) co_await Wait(static_cast<float>(at - Now()));
}

// --- saving

void BlackBoardDrawLine::SaveButtonOnTap(GameObject&) {
    // Only the board as it stands: not mid-stroke (the dot and the close-up would be in the
    // picture), nor while it is wiped or played back.
    if (isRecordingPlayBack || isWiping || isMousePressed || lineRendererList.empty()) return;
    const auto png = Services::Shared().CaptureScreenPng(gameObject().world(), DrawableScreenArea());
    ShowSaveNote(png && m_Drawings ? m_Drawings->Add(*png).outcome : SaveOutcome::Failed);
}

void BlackBoardDrawLine::ShowSaveNote(SaveOutcome outcome) {
    if (!m_SaveNote) return;
    switch (outcome) {
        case SaveOutcome::Saved: m_SaveNote->SetText(kSavedNote); break;
        case SaveOutcome::NoRoom: m_SaveNote->SetText(kNoRoomNote); break;
        case SaveOutcome::NotAllowed: m_SaveNote->SetText(kNotAllowedNote); break;
        case SaveOutcome::Failed: m_SaveNote->SetText(kFailedNote); break;
    }
    Show(&m_SaveNote->gameObject(), true);
    CancelInvoke(kHideSaveNote);
    Invoke(kHideSaveNote, blackboard::kSaveNoteShown, [this] { Show(&m_SaveNote->gameObject(), false); });
}

// --- the rest

void BlackBoardDrawLine::ShowBoardButtons(bool shown) {
    if (_WriteSceenScript) Show(_WriteSceenScript->m_ExitButton, shown);
    for (GameObject* button : {m_ReplayButton, m_UndoButton, m_RedoButton, m_SaveButton}) Show(button, shown);
}

double BlackBoardDrawLine::Now() const { return gameObject().world().time().time(); }

void BlackBoardDrawLine::PlaySoundClipFromResource(std::string_view path) { meadow::PlaySoundClipFromResource(path); }

}  // namespace meadow
