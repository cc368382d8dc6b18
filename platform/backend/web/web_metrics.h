#pragma once
// The UI's sprite sizes and text widths in the browser: sprite sizes from the asset index, text
// from the font table, both measured by the build with the desktop's code, so every screen lays
// out as it does there. Text with a character the table lacks falls back to the approximate
// metrics (and is logged once).

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/web/asset_index.h"
#include "platform/backend/web/font_table.h"
#include "platform/core/world.h"

namespace meadow {

class Resources;

void InstallWebUiMetrics(World& world, const Resources& resources, std::shared_ptr<const AssetIndex> index,
                         std::shared_ptr<const FontTable> fonts);

// The path of a file relative to the asset folder, as the index names it.
std::string AssetRelative(const Resources& resources, const std::filesystem::path& file);

}  // namespace meadow
