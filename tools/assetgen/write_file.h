#pragma once
// Writing files so that a reader never sees half of one.

#include <filesystem>
#include <string_view>

namespace meadow::assetgen {

// Writes to a temporary file beside `path`, then renames it over `path`. Makes parent folders.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Moves a finished file into place (same file system), making parent folders.
void MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace meadow::assetgen
