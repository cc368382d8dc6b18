/*
 * Counts the decoded bytes of the clips held and picks which to drop by order of use, with the
 * counter m_uses serving as the clock.
 */
#include "platform/audio/clip_budget.h"

#include <algorithm>

namespace meadow {

void ClipBudget::Used(ClipHandle clip, std::size_t bytes) {
    auto [it, added] = m_clips.try_emplace(clip, Held{bytes, 0});
    // A clip already counted gives back its old size first, so it is not counted twice.
    if (!added) m_held -= it->second.bytes;
    it->second = {bytes, ++m_uses};
    m_held += bytes;
}

std::vector<ClipHandle> ClipBudget::Over(const std::function<bool(ClipHandle)>& playing) {
    // Asked at every play: within the budget there is nothing to sort.
    if (m_held <= m_budget) return {};
    std::vector<std::pair<std::uint64_t, ClipHandle>> byAge;
    // The clip used last carries the current count and stays off the list, even if it alone
    // exceeds the budget.
    for (const auto& [clip, held] : m_clips)
        if (held.lastUse != m_uses) byAge.emplace_back(held.lastUse, clip);
    std::sort(byAge.begin(), byAge.end());
    std::vector<ClipHandle> letGo;
    for (const auto& [lastUse, clip] : byAge) {
        if (m_held <= m_budget) break;
        if (playing(clip)) continue;
        m_held -= m_clips.at(clip).bytes;
        m_clips.erase(clip);
        letGo.push_back(clip);
    }
    return letGo;
}

}  // namespace meadow
