/*
 * Carries out a component's enabling and hands its routines and timers to the world. These calls
 * go through m_gameObject, which is set when the component is attached, so they cannot be used in
 * a constructor. Routines and timers are registered with a watch on the component's life as well
 * as its address.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace meadow {

Transform& Component::transform() const { return m_gameObject->transform(); }

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The new flag is kept even when no callback is due; activation of the object reads it later.
    if (m_deferred || !m_awoken || !m_gameObject->activeInHierarchy()) return;
    if (enabled && !m_onEnableCalled) {
        // Set before the callback, so that a SetEnabled(false) made inside OnEnable is still
        // paired with OnDisable.
        m_onEnableCalled = true;
        OnEnable();
    } else if (!enabled && m_onEnableCalled) {
        m_onEnableCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return m_gameObject->world().routines().Start(std::move(routine), this, m_life.Watch(), true);
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { m_gameObject->world().routines().StopAllOf(this); }

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
    // A repeat time of -1 marks a call that runs once.
    m_gameObject->world().AddTimer(this, m_life.Watch(), std::string(name), delaySeconds, -1, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    m_gameObject->world().AddTimer(this, m_life.Watch(), std::string(name), delaySeconds, repeatSeconds,
                                   std::move(call));
}

void Component::CancelInvoke(std::string_view name) { m_gameObject->world().CancelTimers(this, name, false); }

void Component::CancelInvoke() { m_gameObject->world().CancelTimers(this, {}, true); }

bool Component::IsInvoking(std::string_view name) const { return m_gameObject->world().HasTimer(this, name); }

}  // namespace meadow
