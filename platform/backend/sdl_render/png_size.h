#pragma once
// A sprite's natural size, read from its PNG header without decoding the picture.

#include <filesystem>
#include <optional>

#include "platform/core/math.h"

namespace meadow {

// Width and height in pixels; nothing when the file is missing or not a PNG.
std::optional<Vec2> PngSize(const std::filesystem::path& file);

}  // namespace meadow
