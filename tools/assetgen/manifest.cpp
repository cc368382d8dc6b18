/*
 * Turns planned recipes into a sorted list of resource names, one per line, and writes or reads
 * that list as manifest.txt under the asset root.
 */
#include "tools/assetgen/manifest.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "tools/assetgen/write_file.h"

namespace meadow::assetgen {

std::string ManifestText(const std::vector<Recipe>& recipes, const std::vector<std::string>& failed) {
    const std::set<std::string> skip(failed.begin(), failed.end());
    std::vector<std::string> names;
    for (const auto& recipe : recipes) {
        if (!skip.count(recipe.path)) names.push_back(ResourceName(recipe));
    }
    // Sorting makes the text independent of the order in which the recipes were planned.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& name : names) text += name + "\n";
    return text;
}

void WriteManifest(const std::filesystem::path& root, const std::string& text) {
    WriteFileAtomically(root / "manifest.txt", text);
}

std::vector<std::string> ReadManifest(const std::filesystem::path& root) {
    std::ifstream in(root / "manifest.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // A file that cannot be opened yields an empty list, because the first getline fails.
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace meadow::assetgen
