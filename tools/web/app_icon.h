#pragma once
// The game's icon (the home screen's, the web app's, the desktop menu's): three of the game's
// crayons fanned out on a meadow-green rounded square.

#include <filesystem>

// Writes a square PNG of `size` pixels; false when a crayon sprite is missing or the file cannot be written.
bool WriteAppIcon(const std::filesystem::path& assets, const std::filesystem::path& png, int size);
