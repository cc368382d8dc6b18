/*
 * Turns pointer input into crayon strokes, each stroke being its own object with a line renderer.
 * Update starts a stroke on a press inside the writing area, adds a point each frame while the
 * pointer stays down and inside, and ends it on release or on leaving. The write screen's flags
 * decide whether input is read at all. lineRendererList remembers the strokes so that Erase can
 * destroy them, and ColorSelected, set by the crayon taps, colours the next stroke but not earlier
 * ones.
 */
#include "alphabet/letters/draw_line.h"

#include "alphabet/common/stroke_points.h"
#include "alphabet/letters/write_screen.h"
#include "frame/message_bus.h"
#include "frame/play_sound_clip.h"
#include "frame/sort_layer_scripts.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/panel.h"
#include "platform/ui/table.h"
#include "platform/ui/tap_handler.h"

namespace meadow {
namespace {

constexpr float kAreaWidthOfPanel = 0.5f;
constexpr float kAreaHalfHeightOfPanel = 0.48f;
constexpr int kStrokeSortingOrder = 10;

// The handlers keep a reference to self, so the DrawLine must live as long as the buttons can be
// tapped. Null entries in the list are skipped.
void BindAll(const std::vector<GameObject*>& buttons, void (DrawLine::*onTap)(GameObject&), DrawLine& self) {
    for (GameObject* button : buttons) {
        if (!button) continue;
        Bind(*button, [&self, onTap](GameObject& tapped) {
            PlaySoundClipFromResource("Sounds/onec/ButtonTap");
            (self.*onTap)(tapped);
        });
    }
}

}  // namespace

void DrawLine::Start() { InitDrawLine(); }

void DrawLine::InitDrawLine() {
    if (m_ReplayButton) Bind(*m_ReplayButton, [this](GameObject& b) {
            PlaySoundClipFromResource("Sounds/onec/ButtonTap");
            ReplayButtonOnTap(b);
        });
    if (m_EraserButton) Bind(*m_EraserButton, [this](GameObject& b) {
            PlaySoundClipFromResource("Sounds/onec/ButtonTap");
            EraserButtonTap(b);
        });
    BindAll(m_RedColorButton, &DrawLine::RedColorButtonOnTap, *this);
    BindAll(m_YellowColorButton, &DrawLine::YellowColorButtonOnTap, *this);
    BindAll(m_BlueColorButton, &DrawLine::BlueColorButtonOnTap, *this);
    if (m_EraserButton) m_EraserButton->SetActive(false);
    if (m_ReplayButton) m_ReplayButton->SetActive(false);
    lineRendererList.clear();
    isMousePressed = false;
    pointsList.clear();
    // Runs the yellow handler directly rather than through the bound tap, so the screen opens
    // without a tap sound.
    DefaultColor();
}

// Each call resets every crayon before enlarging its own, so with several yellow crayons only the
// last non-null one ends up enlarged.
void DrawLine::DefaultColor() {
    for (GameObject* crayon : m_YellowColorButton)
        if (crayon) YellowColorButtonOnTap(*crayon);
}

bool DrawLine::IsOutOfBound(Vec2 screenPosition) const {
    World& world = gameObject().world();
    const Camera* camera = Camera::ForLayer(world, gameObject().layer());
    // Without a camera or panel the area can't be worked out, so every position counts as outside
    // and nothing is drawn.
    if (!camera || !m_UIPanel) return true;
    const Vec3 worldPoint = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    // Local coordinates make the test follow this object's position and scale. With a 1000 by 600
    // panel, x may run from 0 to 500 and y from -288 to 288, edges included.
    const Vec3 local = transform().InverseTransformPoint(worldPoint);
    const Rect panel = m_UIPanel->localRect();
    return local.x < 0 || local.x > kAreaWidthOfPanel * panel.width ||
           std::abs(local.y) > kAreaHalfHeightOfPanel * panel.height;
}

void DrawLine::Update() {
    if (!_WriteSceenScript || _WriteSceenScript->isRadyToShowActionScreen || !_WriteSceenScript->isDrawEnable) return;
    const Input& input = gameObject().world().input();
    const Vec2 pointer = input.pointerPosition();
    // A press inside falls through to AppendPoint below, so the stroke gets its first point in the
    // same frame.
    if (input.GetPointerDown()) {
        if (!IsOutOfBound(pointer)) {
            isMousePressed = true;
            CreatAndInitLineRenderer();
        }
    } else if (input.GetPointerUp()) {
        isMousePressed = false;
    }
    if (!isMousePressed) return;
    // Clearing the flag means that sliding back in without lifting the finger does not resume the
    // stroke; a new press is needed.
    if (IsOutOfBound(pointer)) {
        isMousePressed = false;
        return;
    }
    if (!MyCamera) return;
    mousePos = MyCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    AppendPoint(mousePos);
}

void DrawLine::AppendPoint(Vec3 point) { AppendStrokePoint(pointsList, line, point); }

// Makes the new stroke the current one: line and pointsList from now on belong to it, while the
// previous stroke's object stays in the scene.
void DrawLine::CreatAndInitLineRenderer() {
    World& world = gameObject().world();
    GameObject& stroke = world.CreateObject("Stroke", m_Parent ? &m_Parent->transform() : nullptr);
    stroke.transform().SetLocalPosition(kStrokeLocalPosition);
    stroke.AddComponent<LineRendererSortLayerScript>()->iSortingOrder = kStrokeSortingOrder;
    line = stroke.AddComponent<LineRenderer>();
    line->material = _material;
    line->SetPositionCount(0);
    line->startWidth = line->endWidth = kStrokeWidth;
    // The colour is copied at creation, so choosing another crayon leaves finished strokes as they
    // are.
    line->startColor = line->endColor = ColorSelected;
    line->useWorldSpace = false;
    lineRendererList.emplace_back(&stroke);
    // Leftover points from the previous stroke would otherwise carry over into this one.
    pointsList.clear();
    // The eraser appears only once there is a stroke to remove.
    if (m_EraserButton) m_EraserButton->SetActive(true);
}

// Removes every stroke and tells the listeners on the message bus to reset. It hides both buttons;
// the eraser returns with the next stroke.
void DrawLine::Erase() {
    if (m_EraserButton) m_EraserButton->SetActive(false);
    if (m_ReplayButton) m_ReplayButton->SetActive(false);
    MessageBus::Instance().SendMessage({.Type = GameMessageType::RESET_ALPHABET, .IntValue = -1});
    World& world = gameObject().world();
    // The references are tested because a stroke's object may already be gone.
    for (const Ref<GameObject>& stroke : lineRendererList)
        if (stroke) world.Destroy(stroke.Get());
    lineRendererList.clear();
    // The renderer went with its object, so the raw pointer must not be kept; pointsList is
    // cleared when the next stroke starts.
    line = nullptr;
}

void DrawLine::EraserButtonTap(GameObject&) { Erase(); }

// Erases first, which works even without a write screen, and then resets that screen's state.
// Update ignores input while isRadyToShowActionScreen is true, so clearing it is what lets the
// child draw again, provided isDrawEnable is set too.
void DrawLine::ClearTracing() {
    Erase();
    if (!_WriteSceenScript) return;
    _WriteSceenScript->isRadyToShowActionScreen = false;
    if (_WriteSceenScript->m_Table)
        if (GameObject* strip = _WriteSceenScript->m_Table->gameObject().parentObject()) strip->SetActive(true);
}

void DrawLine::ReplayButtonOnTap(GameObject&) {
    // The clearing comes first so that the letter is presented on an empty area.
    ClearTracing();
    if (_WriteSceenScript) _WriteSceenScript->PresentLetter();
}

void DrawLine::RedColorButtonOnTap(GameObject& button) {
    ColorSelected = kRed;
    SetCrayonScale(button);
}

void DrawLine::YellowColorButtonOnTap(GameObject& button) {
    ColorSelected = kYellow;
    SetCrayonScale(button);
}

void DrawLine::BlueColorButtonOnTap(GameObject& button) {
    ColorSelected = kBlue;
    SetCrayonScale(button);
}

// Resetting all three lists before enlarging one keeps a single crayon marked as chosen, whichever
// colour was chosen before.
void DrawLine::SetCrayonScale(GameObject& button) {
    for (const auto* crayons : {&m_RedColorButton, &m_YellowColorButton, &m_BlueColorButton})
        for (GameObject* crayon : *crayons)
            if (crayon) crayon->transform().SetLocalScale({1, 1, 1});
    button.transform().SetLocalScale(kChosenCrayonScale);
}

}  // namespace meadow
