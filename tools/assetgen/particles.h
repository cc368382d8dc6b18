#pragma once
// Particle burst templates (FX/FX_Prefabs/<name>.json, the schema the engine's burst reads) and
// the small white textures they tint (FX/Textures/<name>.png).

#include <array>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace meadow::assetgen {

using Range = std::array<double, 2>;

// Units are local units of the object the burst is placed under (UI units under UI objects).
struct ParticleTemplate {
    std::string name;
    std::string texture;  // resource path of the particle texture
    int count = 0;        // particles emitted over `duration` seconds
    double duration = 0;
    Range lifetime{}, speed{}, angle{}, size{}, spin{};
    double endSizeFactor = 1;  // size shrinks linearly to start size times this
    double gravity = 0;        // units/s^2 along y
    std::vector<std::string> colors;  // "#RRGGBBAA", one picked per particle
    bool fadeOut = true;
};

enum class ParticleShape { Star, Sparkle, Dot, Confetti };

struct ParticleTexture {
    std::string name;
    int size = 64;
    ParticleShape shape = ParticleShape::Star;
};

const std::vector<ParticleTemplate>& ParticleTemplates();
const std::vector<ParticleTexture>& ParticleTextures();

std::string ToJson(const ParticleTemplate& particles);
void DrawParticleTexture(const ParticleTexture& texture, const Canvas& canvas);

}  // namespace meadow::assetgen
