#pragma once
// The base of every tween. A tween moves a value from `from` to `to` over `duration` seconds of
// real time (so it runs while game time is paused), after `delay`, eased by `method`. Once
// ends at the far end; Loop starts over; PingPong goes back and forth until replaced.
//
// Enabled is playing: switching a tween off pauses it, switching it on plays on from where it
// was (a finished Once tween, switched on again, finishes again at the next step). Reaching
// the end of a Once tween samples the end value, switches the tween off and then runs
// onFinished, so a callback may start it again.
//
//   TweenScale::Begin(finger, 1, {1.2f, 1.2f, 1})->style = Tweener::Style::PingPong;

#include <cstddef>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/tween/easing.h"

namespace meadow {

class Tweener : public Component {
public:
    using Method = EaseMethod;
    enum class Style { Once, Loop, PingPong };

    Method method = Method::Linear;
    Style style = Style::Once;
    float duration = 1;
    float delay = 0;
    // 0: the tween moves every frame. Else the frames a second its movement needs (a slow fade
    // needs fewer than 60): a window that has nothing else to draw wakes only at that rate. It
    // still moves every frame the world steps, so a fixed-step run sees no difference.
    float stepsPerSecond = 0;
    // Cleared by Begin, so a restarted tween does not report to the previous caller.
    CallbackList<> onFinished;

    // Where the tween is, 0..1 before easing.
    float tweenFactor() const { return static_cast<float>(m_factor); }
    bool playingForward() const { return m_direction > 0; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (and its delay), showing the start value.
    void ResetToBeginning();
    // Shows the value at `factor` (eased) without moving the tween.
    void Sample(float factor, bool finished = false);

    // Adds the tween to the object or reuses the one there, and plays it from the start: Once,
    // forward, linear, no delay, no finished callbacks (nothing carries over from an earlier
    // use). The caller sets from and to, and any method, style, delay or rate after.
    template <class T>
    static T* Begin(GameObject& object, float duration) {
        T* tween = object.GetComponent<T>();
        if (!tween) tween = object.AddComponent<T>();
        tween->Restart(duration);
        return tween;
    }

protected:
    // Applies the eased value (0..1 between from and to).
    virtual void OnUpdate(float value, bool finished) = 0;
    // Moves the tween on by `seconds`; a tween group replaces this to move only with its members.
    virtual void Advance(double seconds);
    // Ends the tween now: switches it off and runs onFinished.
    void Finish();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TweenSystem;
    void Restart(float newDuration);
    void Step(double now);

    double m_factor = 0;
    double m_lastStep = 0;
    double m_delayLeft = 0;
    float m_direction = 1;
    bool m_started = false;
    std::size_t m_slot = static_cast<std::size_t>(-1);
};

}  // namespace meadow
