/*
 * Turns a pointer position or a caller's number into a snapped value and displays it. Presses and
 * drags go through SetValueFromPointer to SetValue, which snaps, redraws with Show and then
 * invokes onChange. Show and the pointer code measure along the same Track rectangle and treat
 * direction alike, so a change to one mapping must be made in the other.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_event_system.h"

namespace meadow {

void Slider::Awake() {
    if (!background) background = gameObject().GetComponent<Widget>();
    Show();
}

void Slider::SetNumberOfSteps(int steps) {
    m_steps = std::max(0, steps);
    // The current value is snapped again, so changing the steps can itself invoke onChange.
    SetValue(m_value);
}

float Slider::Snap(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    // Below 2 steps the value stays continuous; 1 step would make the divisor zero. With 5 steps,
    // 0.6 becomes round(2.4) / 4 = 0.5.
    if (m_steps < 2) return value;
    const float last = static_cast<float>(m_steps - 1);
    return std::round(value * last) / last;
}

void Slider::SetValue(float value) {
    const float snapped = Snap(value);
    // Dragging within one step gives the same snapped number, so listeners are not called again
    // for it.
    if (snapped == m_value) return;
    m_value = snapped;
    Show();
    onChange.Invoke(m_value);
}

Widget* Slider::Track() const { return background ? background.Get() : foreground.Get(); }

void Slider::Show() {
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (auto* bar = dynamic_cast<Sprite*>(foreground.Get())) {
        bar->type = Sprite::Type::Filled;
        bar->fillDirection = vertical ? Sprite::FillDirection::Vertical : Sprite::FillDirection::Horizontal;
        bar->invert = reversed;
        bar->SetFillAmount(m_value);
    }
    GameObject* knob = thumb.Get();
    const Widget* track = Track();
    if (!knob || !track) return;
    const Rect r = track->localRect();
    const float t = reversed ? 1 - m_value : m_value;
    const Vec3 local = vertical ? Vec3{r.x + r.width / 2, r.y + r.height * t, 0} : Vec3{r.x + r.width * t, r.y + r.height / 2, 0};
    Vec3 world = track->transform().TransformPoint(local);
    // Only x and y follow the track; the thumb keeps its own world z.
    world.z = knob->transform().position().z;
    knob->transform().SetPosition(world);
}

void Slider::SetValueFromPointer() {
    World& world = gameObject().world();
    const Camera* camera = UIEventSystem::Of(world).eventCamera();
    const Widget* track = Track();
    if (!camera || !track) return;
    const Vec2 screen = UIEventSystem::Of(world).eventPosition();
    const Vec3 local = track->transform().InverseTransformPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
    const Rect r = track->localRect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float span = vertical ? r.height : r.width;
    if (span <= 0) return;
    // With r.x -100 and width 200, a pointer at local x 50 gives 0.75, or 0.25 when reversed.
    // Points past the ends are clamped later, in Snap.
    float t = vertical ? (local.y - r.y) / span : (local.x - r.x) / span;
    if (reversed) t = 1 - t;
    SetValue(t);
}

void Slider::OnPointerPress(bool down) {
    if (down) SetValueFromPointer();
}

void Slider::OnPointerDrag(Vec2) { SetValueFromPointer(); }

}  // namespace meadow
