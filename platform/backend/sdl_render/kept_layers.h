#pragma once
// What the target of each layer that keeps its picture holds (platform/render/draw_list.h,
// LayerDraws): which beginning of the layer and how many of its draws, so that only the draws
// added since are drawn into it. A target made again (a new size) holds nothing.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/render/draw_list.h"

struct SDL_Texture;

namespace meadow {

class KeptLayers {
public:
    // The first of the layer's draws the target lacks: 0 (clear it and draw them all) unless it
    // holds the first draws of this beginning. From then on it counts as holding them all.
    std::size_t DrawFrom(const std::string& target, const SDL_Texture* texture, int width, int height,
                         const LayerDraws& layer);
    // Every target counts as holding nothing.
    void Forget() { m_held.clear(); }

private:
    struct Held {
        const SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t generation = 0;
        std::size_t draws = 0;
    };
    std::map<std::string, Held> m_held;
};

}  // namespace meadow
