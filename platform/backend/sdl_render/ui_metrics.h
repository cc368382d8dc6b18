#pragma once
// Backs the UI's sprite sizes and text widths with the real files: PNG sizes from the asset
// folder and Andika's metrics through SDL_ttf, so labels lay out as they are drawn.

#include <memory>

#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/core/world.h"

namespace meadow {

// `fonts`: the renderer's, to share (the font files and their sizes are held once); by default
// the metrics open their own.
void InstallUiMetrics(World& world, const AssetLookup& assets, std::shared_ptr<TtfFonts> fonts = nullptr);

}  // namespace meadow
