#include "tools/assetgen/particles.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace meadow::assetgen {

const std::vector<ParticleTemplate>& ParticleTemplates() {
    // Sizes are in UI units. The screens also scale the instance (for example 120 under the
    // crown); the burst reads its numbers in the parent's units, so those scales do not grow it.
    static const std::vector<ParticleTemplate> templates = {
        // Stars lit while tracing, pairs matched, a finished spotting card.
        {"fx_stars", "FX/Textures/star", 24, 0.15, {0.6, 1.2}, {120, 320}, {0, 360}, {18, 40}, {-180, 180}, 0.2, -300,
         {"#FFD84DFF", "#FFFFFFFF", "#FFB3C7FF"}, true},
        // The read screen's picture burst: the texture is swapped for the word's picture.
        {"fx_read_amin", "FX/Textures/sparkle", 14, 0.3, {1.0, 1.6}, {90, 240}, {35, 145}, {44, 84}, {-90, 90}, 0.45, -260,
         {"#FFFFFFFF"}, true},
        // Confetti and stars around a winner's crown.
        {"fx_AlphabetAnim", "FX/Textures/confetti", 36, 0.4, {0.9, 1.6}, {100, 280}, {0, 360}, {12, 26}, {-360, 360}, 0.6, -240,
         {"#FF5C5CFF", "#FFD23FFF", "#3A86FFFF", "#57C84DFF", "#F15BB5FF", "#9B5DE5FF"}, true},
    };
    return templates;
}

const std::vector<ParticleTexture>& ParticleTextures() {
    static const std::vector<ParticleTexture> textures = {
        {"star", 64, ParticleShape::Star},
        {"sparkle", 64, ParticleShape::Sparkle},
        {"dot", 32, ParticleShape::Dot},
        {"confetti", 32, ParticleShape::Confetti},
    };
    return textures;
}

std::string ToJson(const ParticleTemplate& p) {
    const nlohmann::ordered_json json = {
        {"kind", "particles"}, {"texture", p.texture},   {"count", p.count},
        {"duration", p.duration}, {"lifetime", p.lifetime}, {"speed", p.speed},
        {"angle", p.angle},       {"size", p.size},         {"endSizeFactor", p.endSizeFactor},
        {"gravity", p.gravity},   {"spin", p.spin},         {"colors", p.colors},
        {"fadeOut", p.fadeOut},
    };
    return json.dump(2) + "\n";
}

void DrawParticleTexture(const ParticleTexture& t, const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double c = t.size / 2.0;
    switch (t.shape) {
        case ParticleShape::Star:
            StarPath(cr, c, c * 1.05, c * 0.92, c * 0.42, 5);
            SetColour(cr, palette::kWhite);
            cairo_fill(cr);
            break;
        case ParticleShape::Sparkle: {
            cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
            StarPath(cr, c, c, c * 0.98, c * 0.16, 4);
            SetColour(cr, palette::kWhite);
            cairo_fill(cr);
            break;
        }
        case ParticleShape::Dot:
            cairo_arc(cr, c, c, c * 0.9, 0, 2 * std::numbers::pi);
            SetColour(cr, palette::kWhite);
            cairo_fill(cr);
            break;
        case ParticleShape::Confetti:
            RoundedRectPath(cr, c * 0.3, c * 0.55, c * 1.4, c * 0.9, c * 0.2);
            SetColour(cr, palette::kWhite);
            cairo_fill(cr);
            break;
    }
}

}  // namespace meadow::assetgen
