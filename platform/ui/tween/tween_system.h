#pragma once
// Advances the playing tweens once a frame, after the timed sequences. Only playing tweens are
// listed (they join when enabled and leave when disabled), so the cost follows their number.

#include <cstddef>
#include <vector>

#include "platform/core/world.h"

namespace meadow {

class Tweener;

class TweenSystem : public WorldSystem {
public:
    static TweenSystem& Of(World& world) { return world.System<TweenSystem>(); }

    void OnTweens(World& world) override;
    std::size_t playingCount() const { return m_playing.size() - m_holes; }
    // Playing tweens move every frame (a windowed main loop must not sleep), but those given a
    // rate of their own, which wake it only at that rate.
    bool Animating(const World&) const override;
    double SecondsUntilWake(const World& world) const override;

    void Add(Tweener& tween);
    void Remove(Tweener& tween);

private:
    void Compact();

    std::vector<Tweener*> m_playing;  // null where one left during a step
    std::size_t m_holes = 0;
};

}  // namespace meadow
