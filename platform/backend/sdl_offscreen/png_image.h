#pragma once
// PNG pictures through libpng: a part of a surface encoded as PNG bytes or a whole one saved, and
// a PNG file read back into plain pixels (to compare what was saved with what was shown).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Rect;

namespace meadow {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // four bytes a pixel, rows from the top

    const std::uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

// `area` of the surface (pixels from its top left, clipped to it), as PNG; nothing when empty or on failure.
std::optional<std::string> EncodePng(SDL_Surface* surface, const SDL_Rect& area);
// The whole surface as a PNG file; false (logged) on failure.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

std::optional<RgbaImage> ReadPng(const std::filesystem::path& file);

}  // namespace meadow
