/*
 * Decides whether an output must be made again by comparing a digest of its recipe with the
 * one-line stamp on disk. A caller takes the Fingerprint, asks IsCurrent, and after making the
 * output passes the same value to Record. Orphans and Forget serve the clean-up of stamps whose
 * recipes are gone. The store keeps only its root in memory.
 */
#include "tools/assetgen/stamp.h"

#include <fstream>
#include <set>
#include <sstream>

#include "tools/assetgen/hash.h"
#include "tools/assetgen/write_file.h"

namespace meadow::assetgen {
namespace {
// Bump when the meaning of a stamp changes, to rebuild everything once.
constexpr const char* kStampFormat = "assetgen-stamp-1";
constexpr const char* kStampDir = ".stamps";
constexpr const char* kStampSuffix = ".stamp";
}  // namespace

// Drops only the last extension: "ui/a.png" becomes "ui/a", with forward slashes on every
// platform.
std::string ResourceName(const Recipe& recipe) {
    const std::filesystem::path path(recipe.path);
    return (path.parent_path() / path.stem()).generic_string();
}

StampStore::StampStore(std::filesystem::path root) : m_root(std::move(root)) {}

// Adds the suffix to the full name, so "ui/a.png" and "ui/a.ogg" keep separate stamps.
std::filesystem::path StampStore::StampPath(const std::string& path) const {
    return m_root / kStampDir / (path + kStampSuffix);
}

std::string StampStore::Fingerprint(const Recipe& recipe) const {
    Digest digest;
    digest.Add(kStampFormat).Add(recipe.path).Add(recipe.params);
    for (const auto& input : recipe.inputs) digest.AddFile(input);
    return digest.Hex();
}

bool StampStore::IsCurrent(const Recipe& recipe, const std::string& fingerprint) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_root / recipe.path, error)) return false;
    // A missing or empty stamp counts as stale. Reading by line drops the newline that Record
    // adds.
    std::ifstream in(StampPath(recipe.path));
    std::string stored;
    return in && std::getline(in, stored) && stored == fingerprint;
}

void StampStore::Record(const Recipe& recipe, const std::string& fingerprint) const {
    WriteFileAtomically(StampPath(recipe.path), fingerprint + "\n");
}

void StampStore::Forget(const std::string& path) const {
    std::error_code error;
    std::filesystem::remove(StampPath(path), error);
}

std::vector<std::string> StampStore::Orphans(const std::vector<std::string>& keep) const {
    const std::set<std::string> kept(keep.begin(), keep.end());
    const auto stampRoot = m_root / kStampDir;
    std::vector<std::string> orphans;
    std::error_code error;
    if (!std::filesystem::is_directory(stampRoot, error)) return orphans;
    const std::string suffix = kStampSuffix;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stampRoot)) {
        if (!entry.is_regular_file()) continue;
        std::string relative = std::filesystem::relative(entry.path(), stampRoot).generic_string();
        // Skips other files, and one named just ".stamp". Cutting the suffix restores the output
        // path, which must be spelled as in `keep`.
        if (relative.size() <= suffix.size() || !relative.ends_with(suffix)) continue;
        relative.resize(relative.size() - suffix.size());
        if (!kept.count(relative)) orphans.push_back(relative);
    }
    return orphans;
}

}  // namespace meadow::assetgen
