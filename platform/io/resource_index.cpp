#include "platform/io/resource_index.h"

#include <vector>

namespace meadow {

ResourceIndex ResourceIndex::Scan(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> relativePaths;
    std::error_code error;
    // Every entry's path starts with the root's and a separator (the walk builds them so).
    const std::size_t prefix = (root / "").native().size();
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const std::string& path = it->path().native();
        // Hidden folders hold the asset build's bookkeeping, never a resource.
        if (path[path.find_last_of('/') + 1] == '.') {
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(error)) relativePaths.push_back(path.substr(prefix));
    }

    ResourceIndex index;
    for (const std::string& relative : relativePaths) {
        const fs::path file = root / relative;
        index.m_byFullPath.emplace(relative, file.native());
        const fs::path withoutExtension = fs::path(relative).replace_extension();
        // Of several files with one stem the first by name wins, whatever order the walk found them in.
        auto [slot, added] = index.m_byPathWithoutExtension.emplace(withoutExtension.generic_string(), file.native());
        if (!added && file.filename().string() < fs::path(slot->second).filename().string()) slot->second = file.native();
    }
    return index;
}

std::optional<std::filesystem::path> ResourceIndex::Find(std::string_view resourcePath) const {
    if (auto exact = FindExact(resourcePath)) return exact;
    const auto stem = m_byPathWithoutExtension.find(resourcePath);
    if (stem == m_byPathWithoutExtension.end()) return std::nullopt;
    return std::filesystem::path(stem->second);
}

std::optional<std::filesystem::path> ResourceIndex::FindExact(std::string_view resourcePath) const {
    const auto exact = m_byFullPath.find(resourcePath);
    if (exact == m_byFullPath.end()) return std::nullopt;
    return std::filesystem::path(exact->second);
}

}  // namespace meadow
