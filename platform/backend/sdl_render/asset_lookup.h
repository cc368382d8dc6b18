#pragma once
// Where the backends find their files: sprites by name, other resources by path, and the font.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meadow {

class Resources;

struct AssetLookup {
    using Finder = std::function<std::optional<std::filesystem::path>(std::string_view)>;
    Finder sprite;    // sprite name -> its PNG
    Finder resource;  // resource path -> its file, whatever the extension
    std::filesystem::path fontFolder;  // Andika here when present, else the system's copy
    std::function<std::vector<std::string>()> spriteNames;  // every sprite, for animations by prefix
};

// Sprites, resources and <assets>/Fonts of `resources`, which must outlive the lookup. The
// resources log each name they cannot find, once.
AssetLookup AssetsOf(const Resources& resources);

}  // namespace meadow
