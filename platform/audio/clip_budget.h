#pragma once
// Which decoded clips a sound device keeps: the most recently used, up to a number of bytes. A
// clip let go is decoded again when it next plays; one that is playing is never let go. Without
// it a long play keeps every clip it ever heard (the game's are some 37 MB decoded).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/audio/audio_device.h"

namespace meadow {

class ClipBudget {
public:
    explicit ClipBudget(std::size_t bytes) : m_budget(bytes) {}

    // The clip, decoded at `bytes`, was loaded or started now.
    void Used(ClipHandle clip, std::size_t bytes);
    // The clips to let go, least recently used first, until the rest fit the budget; never one
    // `playing` says is sounding, nor the one used last. Those returned are no longer counted.
    std::vector<ClipHandle> Over(const std::function<bool(ClipHandle)>& playing);

    std::size_t held() const { return m_held; }

private:
    struct Held {
        std::size_t bytes;
        std::uint64_t lastUse;
    };
    std::size_t m_budget;
    std::size_t m_held = 0;
    std::uint64_t m_uses = 0;
    std::map<ClipHandle, Held> m_clips;
};

}  // namespace meadow
