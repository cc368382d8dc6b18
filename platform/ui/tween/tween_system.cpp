/*
 * Keeps the playing tweens in a list where each tween remembers its own slot, so leaving needs no
 * search. Remove leaves a null instead of shifting entries, which keeps the indices valid when a
 * callback stops a tween in the middle of OnTweens.
 */
#include "platform/ui/tween/tween_system.h"

#include <algorithm>
#include <limits>

#include "platform/ui/tween/tweener.h"

namespace meadow {

namespace {
// Must match the initial value of Tweener::m_slot, or Add would take a new tween for a listed one.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace

void TweenSystem::Add(Tweener& tween) {
    if (tween.m_slot != kNoSlot) return;
    tween.m_slot = m_playing.size();
    m_playing.push_back(&tween);
}

void TweenSystem::Remove(Tweener& tween) {
    if (tween.m_slot == kNoSlot) return;
    m_playing[tween.m_slot] = nullptr;
    tween.m_slot = kNoSlot;
    ++m_holes;
}

void TweenSystem::OnTweens(World& world) {
    const double now = world.time().realtimeSinceStartup();
    // Tweens started by a callback during the loop join at the end and take their first step now.
    for (std::size_t i = 0; i < m_playing.size(); ++i)
        if (Tweener* tween = m_playing[i]) tween->Step(now);
    if (m_holes > 0) Compact();
}

bool TweenSystem::Animating(const World&) const {
    return std::any_of(m_playing.begin(), m_playing.end(),
                       [](const Tweener* tween) { return tween && tween->stepsPerSecond <= 0; });
}

double TweenSystem::SecondsUntilWake(const World& world) const {
    const double now = world.time().realtimeSinceStartup();
    double soonest = std::numeric_limits<double>::infinity();
    for (const Tweener* tween : m_playing) {
        if (!tween) continue;
        if (tween->stepsPerSecond <= 0) return 0;
        // A tween last stepped at 10.0 with 10 steps a second, asked at 10.03, is due in 0.07 s.
        // With nothing playing the result stays infinite.
        soonest = std::min(soonest, tween->m_lastStep + 1.0 / tween->stepsPerSecond - now);
    }
    return std::max(0.0, soonest);
}

void TweenSystem::Compact() {
    std::size_t kept = 0;
    for (Tweener* tween : m_playing) {
        if (!tween) continue;
        tween->m_slot = kept;
        // `kept` never passes the entry being read, so no unread entry is overwritten.
        m_playing[kept++] = tween;
    }
    m_playing.resize(kept);
    m_holes = 0;
}

}  // namespace meadow
