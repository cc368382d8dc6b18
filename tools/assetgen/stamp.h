#pragma once
// Remembers, per output, the fingerprint of the recipe that made it, so unchanged outputs are
// not made again. Stamps live in <root>/.stamps/<path>.stamp, out of the engine's sight.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/recipe.h"

namespace meadow::assetgen {

class StampStore {
public:
    explicit StampStore(std::filesystem::path root);

    // Digest of the stamp format, the output path, the parameters and every input file.
    std::string Fingerprint(const Recipe& recipe) const;
    // The output exists and was made by a recipe with this fingerprint.
    bool IsCurrent(const Recipe& recipe, const std::string& fingerprint) const;
    // Written only after the output is in place; a crash before leaves the output stale.
    void Record(const Recipe& recipe, const std::string& fingerprint) const;
    void Forget(const std::string& path) const;

    // Outputs with a stamp whose path is not among `keep` (recipes that no longer exist).
    std::vector<std::string> Orphans(const std::vector<std::string>& keep) const;

    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path StampPath(const std::string& path) const;
    std::filesystem::path m_root;
};

}  // namespace meadow::assetgen
