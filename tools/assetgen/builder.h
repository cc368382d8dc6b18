#pragma once
// Makes the outputs of a list of recipes under an asset root, in parallel, skipping those whose
// stamp says they are current and removing outputs whose recipe is gone.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/recipe.h"

namespace meadow::assetgen {

struct BuildOptions {
    std::filesystem::path root;
    int jobs = 4;
    std::function<void(std::string_view)> log;  // one line per made or failed output
};

struct BuildReport {
    int made = 0;
    int current = 0;
    int removed = 0;
    std::vector<std::string> failures;  // "path: reason"
};

// Throws std::invalid_argument when two recipes name the same path. Each `make` runs with a
// temporary output path inside a scratch folder of its own, which it may use for other files.
// Holds an exclusive lock on <root>/.lock, so two builds into one folder take turns.
BuildReport BuildAll(const std::vector<Recipe>& recipes, const BuildOptions& options);

}  // namespace meadow::assetgen
