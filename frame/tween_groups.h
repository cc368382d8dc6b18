#pragma once
// Tween groups: tweens that play a list of other tweens one after another (TweenSequence) or all
// at once (TweenConcurrent) and report, through their own onFinished, when the whole group is
// done. A group moves only with its members' finished callbacks; its own step does nothing.
// Placed in a scene with the members set; when created, a group takes its members over and
// switches them off until it plays.
//
// Neither counter is ever reset, so a group reports once: a sequence played again reports after
// its first member, a concurrent group played again never reports.

#include <cstdint>
#include <vector>

#include "platform/ui/tween/tweener.h"

namespace meadow {

class TweenSequence : public Tweener {
public:
    // Played in order; an empty entry ends the chain there, without reporting.
    std::vector<Tweener*> tweeners;
    std::int32_t currentTweenIndex = 0;

    static TweenSequence* Begin(GameObject& go, float duration) { return Tweener::Begin<TweenSequence>(go, duration); }

    void OnTweenFinished();
    void Awake() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(double) override {}
    void OnUpdate(float, bool) override {}
};

class TweenConcurrent : public Tweener {
public:
    // Every entry must be set.
    std::vector<Tweener*> tweeners;
    std::int32_t finishedTweensCount = 0;

    static TweenConcurrent* Begin(GameObject& go, float duration) {
        return Tweener::Begin<TweenConcurrent>(go, duration);
    }

    void OnTweenFinished();
    void Awake() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(double) override {}
    void OnUpdate(float, bool) override {}
};

}  // namespace meadow
