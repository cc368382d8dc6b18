#pragma once
// The asset names the screens ask for by a fixed name (not through the catalogues): the sprite,
// clip and effect names written into the screens' and the frame's code, the asset generator's
// tables of names for scenes (tools/assetgen/README.md), and names the frame's code computes.

#include <string>
#include <vector>

namespace meadow::testing {

// Sprite names, found in any atlas.
std::vector<std::string> FixedSpriteNames();
// Prefixes of sprite families the code collects by name ("animation" for the die's frames).
std::vector<std::string> FixedSpritePrefixes();
// Resource paths without extension: clips, textures, particle templates, fonts, the letter strokes.
std::vector<std::string> FixedResourcePaths();
// The particle templates, whose texture each must name an existing resource too.
std::vector<std::string> ParticleTemplates();

}  // namespace meadow::testing
