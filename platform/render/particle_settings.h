#pragma once
// What a particle burst looks like, and its JSON form (resource files FX/FX_Prefabs/<name>):
//
//   {"kind":"particles","texture":"FX/Textures/star","count":24,"duration":0.15,
//    "lifetime":[0.6,1.2],"speed":[120,320],"angle":[0,360],"size":[18,40],"endSizeFactor":0.2,
//    "gravity":-300,"spin":[-180,180],"colors":["#FFD84DFF","#FFFFFFFF"],"fadeOut":true,
//    "sortingLayerName":"foreground","sortingOrder":10}
//
// A range is [min, max] or one number. Only "kind" is required; other fields keep the defaults
// below. Units are the local units of the particle object; angles in degrees.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace meadow {

struct FloatRange {
    float min = 0, max = 0;
};

struct ParticleSettings {
    std::string texture;              // empty: plain squares
    int count = 10;                   // particles per burst
    float duration = 0;               // seconds over which they are emitted (0: all at once)
    FloatRange lifetime{1, 1};        // seconds, above 0
    FloatRange speed{0, 0};           // units per second
    FloatRange angle{0, 360};         // direction of flight
    FloatRange size{10, 10};          // starting edge length
    float endSizeFactor = 1;          // size at the end of life, as a share of the start
    float gravity = 0;                // units per second squared along y
    FloatRange spin{0, 0};            // degrees per second
    std::vector<Color> colors{Color::White()};  // one is picked per particle
    bool fadeOut = false;             // alpha runs down to 0 over the lifetime
};

struct ParticleAsset {
    ParticleSettings settings;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

// std::nullopt with the reason in `error` when the text is not a well-formed particle effect.
std::optional<ParticleAsset> ParseParticleAsset(std::string_view json, std::string& error);

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace meadow
