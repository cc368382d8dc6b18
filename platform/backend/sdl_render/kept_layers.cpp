/*
 * Compares a target's last record with the layer now, then overwrites it, so the caller must
 * really draw the rest.
 */
#include "platform/backend/sdl_render/kept_layers.h"

namespace meadow {

std::size_t KeptLayers::DrawFrom(const std::string& target, const SDL_Texture* texture, int width, int height,
                                 const LayerDraws& layer) {
    Held& held = m_held[target];
    // With 5 draws held, a layer of 8 starts at 5, one cut to 3 at 0.
    const bool holdsBeginning = held.texture == texture && held.width == width && held.height == height &&
                                held.generation == layer.generation && held.draws <= layer.commands.size();
    const std::size_t from = holdsBeginning ? held.draws : 0;
    held = {texture, width, height, layer.generation, layer.commands.size()};
    return from;
}

}  // namespace meadow
