#pragma once
// Turns the generator's tables and the content into the full list of recipes.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/content.h"
#include "tools/assetgen/noto.h"
#include "tools/assetgen/recipe.h"

namespace meadow::assetgen {

struct PlanInputs {
    Content content;
    const NotoLibrary* noto = nullptr;
    std::filesystem::path codeDir;   // this tool's sources: a recipe's drawing code is one of its inputs
    std::filesystem::path fontDir;   // where Andika-Regular.ttf and Andika-Bold.ttf are
    std::string toolVersions;        // espeak-ng and sox versions, part of every sound's fingerprint
};

// Every recipe, with unique paths. Content names that clash with a fixed name are dropped with
// a warning appended to `warnings`.
std::vector<Recipe> PlanAssets(const PlanInputs& inputs, std::vector<std::string>& warnings);

// Side of the square PNG of a content picture (word pictures and card items): the 128 UI units
// the card layouts assume (Transforms' itemPictureSize); screens that show a picture larger scale it.
inline constexpr int kContentPictureSize = 128;
// Side of a word texture for the read screen's picture burst.
inline constexpr int kWordTextureSize = 96;

}  // namespace meadow::assetgen
