/*
 * TweenSystem calls Step, which turns clock time into elapsed seconds for Advance. Advance uses up
 * the delay, moves m_factor by its share of the duration and lets the style wrap, turn or finish
 * it; Sample then eases the factor and passes it to OnUpdate. Enabling and disabling add the tween
 * to the system's list and take it off.
 */
#include "platform/ui/tween/tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/tween/tween_system.h"

namespace meadow {
namespace {
// Steps of 1/60 s add up to a little less or more than the duration; this much counts as there.
constexpr double kEpsilon = 1e-5;
}  // namespace

void Tweener::Play(bool forward) {
    m_direction = forward ? 1.0f : -1.0f;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    // Makes the next Advance load the delay again.
    m_started = false;
    m_factor = m_direction < 0 ? 1 : 0;
    Sample(static_cast<float>(m_factor));
}

void Tweener::Sample(float factor, bool finished) { OnUpdate(Ease(method, std::clamp(factor, 0.0f, 1.0f)), finished); }

void Tweener::Restart(float newDuration) {
    duration = newDuration;
    style = Style::Once;
    method = Method::Linear;
    delay = 0;
    stepsPerSecond = 0;
    m_direction = 1;
    m_factor = 0;
    m_started = false;
    onFinished.Clear();
    // A running tween starts over from this moment, as a fresh one would.
    m_lastStep = gameObject().world().time().realtimeSinceStartup();
    SetEnabled(true);
}

void Tweener::Step(double now) {
    const double seconds = std::max(0.0, now - m_lastStep);
    m_lastStep = now;
    Advance(seconds);
}

void Tweener::Advance(double seconds) {
    if (!m_started) {
        m_started = true;
        m_delayLeft = delay;
    }
    if (m_delayLeft > 0) {
        if (seconds + kEpsilon < m_delayLeft) {
            m_delayLeft -= seconds;
            return;
        }
        // Time beyond the delay goes into the movement: with 0.3 s of delay left, a step of 0.4 s
        // moves the tween by 0.1 s.
        seconds = std::max(0.0, seconds - m_delayLeft);
        m_delayLeft = 0;
    }
    // Without a duration, one step covers the whole way.
    m_factor += duration > 0 ? seconds / duration * m_direction : m_direction;
    switch (style) {
        case Style::Loop:
            // 1.25 wraps to 0.25 and, in reverse, -0.25 to 0.75; exactly 1 is kept.
            if (m_factor > 1 || m_factor < 0) m_factor -= std::floor(m_factor);
            break;
        case Style::PingPong:
            if (m_factor > 1) {
                // The overshoot is reflected: 1.2 becomes 0.8, now heading back.
                m_factor = 1 - (m_factor - std::floor(m_factor));
                m_direction = -m_direction;
            } else if (m_factor < 0) {
                m_factor = -m_factor - std::floor(-m_factor);
                m_direction = -m_direction;
            }
            break;
        case Style::Once:
            if (m_direction > 0 ? m_factor >= 1 - kEpsilon : m_factor <= kEpsilon) {
                Finish();
                return;
            }
            break;
    }
    Sample(static_cast<float>(m_factor));
}

void Tweener::Finish() {
    // Snaps to the exact end, since Advance finishes slightly short of it or past it.
    m_factor = m_direction > 0 ? 1 : 0;
    Sample(static_cast<float>(m_factor), true);
    SetEnabled(false);
    onFinished.Invoke();
}

void Tweener::OnEnable() {
    // Restarts the clock, so time spent switched off is not counted as movement by the next step.
    m_lastStep = gameObject().world().time().realtimeSinceStartup();
    TweenSystem::Of(gameObject().world()).Add(*this);
}

void Tweener::OnDisable() { TweenSystem::Of(gameObject().world()).Remove(*this); }

}  // namespace meadow
