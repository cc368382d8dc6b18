#pragma once
// One asset the generator can make: where it goes, what shapes it, and how to make it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace meadow::assetgen {

struct Recipe {
    // Path under the asset root, with its file extension ("Atlases/Board/tokens-red.png").
    std::string path;
    // Canonical text of every parameter that shapes the output; a change here rebuilds it.
    std::string params;
    // Files whose bytes shape the output (sources copied, the code that draws it).
    std::vector<std::filesystem::path> inputs;
    // Writes the asset to the given file (a temporary path with the final extension).
    std::function<void(const std::filesystem::path& out)> make;
    // Rough relative cost, so the slow jobs start first.
    int cost = 1;
    // True when the name is fixed by the generator's own tables rather than by content files.
    bool fixedName = true;
};

// The resource path the engine asks for: the path without its extension.
std::string ResourceName(const Recipe& recipe);

}  // namespace meadow::assetgen
