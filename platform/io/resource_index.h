#pragma once
// The files under the asset folder, found by resource path with or without their extension.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace meadow {

class ResourceIndex {
public:
    // Walks `root` once; assets are built before the game starts and do not change while it runs.
    static ResourceIndex Scan(const std::filesystem::path& root);

    // The file at `resourcePath` ("Sounds/onec/ButtonTap.ogg"), else the one whose path without its last
    // extension is `resourcePath` ("Sounds/onec/ButtonTap"); of several such files the first by name.
    std::optional<std::filesystem::path> Find(std::string_view resourcePath) const;
    // Only the file at exactly `resourcePath`.
    std::optional<std::filesystem::path> FindExact(std::string_view resourcePath) const;

private:
    // The files as strings: a path also holds each of its parts, three times the memory over the
    // thousand-odd files of the assets.
    using PathMap = std::map<std::string, std::string, std::less<>>;
    PathMap m_byFullPath;
    PathMap m_byPathWithoutExtension;
};

}  // namespace meadow
