/*
 * Builds a map from sprite name to PNG path by walking two levels: the folders in "Atlases", then
 * the files in each. Both levels are sorted before insertion, and the map keeps the first path it
 * gets for a name, which settles clashes the same way on every machine. Lookups read the finished
 * map and do not touch the disk.
 */
#include "platform/io/sprite_index.h"

#include <algorithm>
#include <vector>

#include "platform/io/log.h"

namespace meadow {
namespace {

// With the type each entry was listed with, so no file is looked up again.
std::vector<std::filesystem::directory_entry> SortedEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code error;
    // A folder that is missing or cannot be opened sets the error and gives an empty list, so a
    // scan without "Atlases" yields an empty index.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(*it);
    }
    // Directory order is unspecified; the sort decides which atlas wins a clash.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

SpriteIndex SpriteIndex::Scan(const std::filesystem::path& assetRoot) {
    SpriteIndex index;
    std::error_code error;
    for (const auto& atlasEntry : SortedEntries(assetRoot / "Atlases")) {
        if (!atlasEntry.is_directory(error)) continue;
        const std::filesystem::path& atlas = atlasEntry.path();
        for (const auto& entry : SortedEntries(atlas)) {
            const std::filesystem::path& file = entry.path();
            // The extension match is case-sensitive, so "star.PNG" is skipped.
            if (file.extension() != ".png" || !entry.is_regular_file(error)) continue;
            const std::string name = file.stem().string();
            // On a clash emplace leaves the stored path alone and returns it, which gives the
            // warning its first atlas.
            const auto [kept, added] = index.m_paths.emplace(name, file.native());
            if (!added) {
                log::WarningOnce("sprite-clash:" + name, "sprite '" + name + "' is in atlases " +
                                                             std::filesystem::path(kept->second).parent_path().filename().string() + " and " +
                                                             atlas.filename().string() + "; using the first");
            }
        }
    }
    return index;
}

std::optional<std::filesystem::path> SpriteIndex::Find(std::string_view spriteName) const {
    const auto found = m_paths.find(spriteName);
    if (found == m_paths.end()) return std::nullopt;
    return std::filesystem::path(found->second);
}

std::vector<std::string> SpriteIndex::Names() const {
    std::vector<std::string> names;
    names.reserve(m_paths.size());
    for (const auto& [name, path] : m_paths) names.push_back(name);
    return names;
}

}  // namespace meadow
