#pragma once
// manifest.txt at the asset root: every resource path built, one per line, without extension.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/recipe.h"

namespace meadow::assetgen {

// Sorted resource names of the recipes whose path is not among `failed`.
std::string ManifestText(const std::vector<Recipe>& recipes, const std::vector<std::string>& failed = {});

void WriteManifest(const std::filesystem::path& root, const std::string& text);

std::vector<std::string> ReadManifest(const std::filesystem::path& root);

}  // namespace meadow::assetgen
