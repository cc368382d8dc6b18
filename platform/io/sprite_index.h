#pragma once
// The sprites of the asset folder: every "Atlases/<atlas>/<name>.png" is the sprite <name>.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meadow {

class SpriteIndex {
public:
    // Sprite names are global: when two atlases hold the same name, the first atlas by name keeps it and
    // the clash is logged once.
    static SpriteIndex Scan(const std::filesystem::path& assetRoot);

    std::optional<std::filesystem::path> Find(std::string_view spriteName) const;
    // Every sprite name, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::string, std::less<>> m_paths;  // strings: a path holds its parts too
};

}  // namespace meadow
