#pragma once
// The assets folder: resources by path whatever their extension, text resources and sprites by name.
//
// A resource path ("Sounds/onec/ButtonTap") is relative to the folder; one that is absolute or climbs out
// with ".." is refused. A missing or refused resource gives nothing and is logged once per path.
// Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/resource_index.h"
#include "platform/io/sprite_index.h"

namespace meadow {

class Resources {
public:
    explicit Resources(std::filesystem::path root);

    // The instance the game uses; its folder is MEADOW_DEFAULT_ASSET_DIR until the app sets another.
    static Resources& Shared();
    // Points the shared instance at `root` and indexes it anew; references to Shared() stay valid.
    static void SetRoot(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }

    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath) const;
    // The text of "<name>.json", else of "<name>.txt".
    std::optional<std::string> LoadText(std::string_view name) const;
    std::optional<std::filesystem::path> SpritePath(std::string_view spriteName) const;
    std::vector<std::string> SpriteNames() const { return m_sprites.Names(); }

private:
    std::filesystem::path m_root;
    ResourceIndex m_files;
    SpriteIndex m_sprites;
};

}  // namespace meadow
