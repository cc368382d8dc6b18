/*
 * Tests get their recipes from PlanSample, which fills PlanInputs from the given content, the
 * shared Icons library and fixed folders, then runs PlanAssets.
 */
#pragma once
// The generator's full plan over the sample content and the real icon set.

#include <string>
#include <vector>

#include "tools/assetgen/content.h"
#include "tools/assetgen/noto.h"
#include "tools/assetgen/plan.h"

namespace meadow::assetgen::testing {

inline const NotoLibrary& Icons() {
    // Loaded on first use and kept until the program ends, so the pointer PlanSample hands to
    // PlanInputs stays valid.
    static const NotoLibrary icons = NotoLibrary::Load(MEADOW_ASSETGEN_ICONS);
    return icons;
}

inline std::vector<Recipe> PlanSample(const Content& content, std::vector<std::string>* warningsOut = nullptr) {
    PlanInputs inputs;
    inputs.content = content;
    inputs.noto = &Icons();
    inputs.codeDir = MEADOW_ASSETGEN_CODE_DIR;
    inputs.fontDir = "/usr/share/fonts/truetype/andika";
    std::vector<std::string> warnings;
    auto recipes = PlanAssets(inputs, warnings);
    // Replaces what the caller's vector held; without a vector the warnings are dropped.
    if (warningsOut) *warningsOut = warnings;
    return recipes;
}

inline Content SampleContent() { return LoadContent(std::string(MEADOW_ASSETGEN_FIXTURES) + "/content"); }

}  // namespace meadow::assetgen::testing
