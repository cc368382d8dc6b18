#pragma once
// Where the renderer finds its files: sprites by name, textures by resource path, and the font.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace meadow {

struct AssetLookup {
    using Finder = std::function<std::optional<std::filesystem::path>(std::string_view)>;
    Finder sprite;    // sprite name -> its PNG
    Finder resource;  // resource path -> its file, whatever the extension
    std::filesystem::path fontFolder;  // Andika here when present, else the system's copy
};

}  // namespace meadow
