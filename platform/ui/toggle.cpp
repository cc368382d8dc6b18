/*
 * Keeps the on/off state, mirrors it in the checkmark's alpha and enforces groups through
 * ToggleGroups, where a toggle is listed while enabled.
 */
#include "platform/ui/toggle.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/toggle_groups.h"

namespace meadow {

void Toggle::SetValue(bool value) {
    if (value == m_value) return;
    m_value = value;
    ShowState();
    // Runs before this toggle's own callbacks: with A on, turning B on reports A's false first,
    // then B's true.
    if (value && group != 0) ToggleGroups::Of(gameObject().world()).TurnOffOthers(*this, group);
    onChange.Invoke(value);
}

void Toggle::OnPointerTap() {
    if (m_value && group != 0 && !optionCanBeNone) return;
    SetValue(!m_value);
}

void Toggle::ShowState() {
    if (Widget* mark = checkmark.Get()) mark->SetAlpha(m_value ? 1.0f : 0.0f);
}

void Toggle::OnEnable() { ToggleGroups::Of(gameObject().world()).Add(*this); }

void Toggle::OnDisable() { ToggleGroups::Of(gameObject().world()).Remove(*this); }

}  // namespace meadow
