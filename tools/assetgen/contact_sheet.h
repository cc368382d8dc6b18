#pragma once
// A contact sheet of every sprite and picture under <root>/Atlases, each with its name under
// it, for people to look over the art.

#include <filesystem>

namespace meadow::assetgen {

// Returns how many images it placed; throws when the sheet cannot be written.
int WriteContactSheet(const std::filesystem::path& root, const std::filesystem::path& out);

}  // namespace meadow::assetgen
