/*
 * Builds object templates from particle effect resources. The world's template registry calls the
 * registered loader with a path; it fetches the text, parses it and returns a template whose build
 * step adds a configured ParticleSystem.
 */
#include "platform/render/particle_templates.h"

#include "platform/core/world.h"
#include "platform/io/log.h"
#include "platform/render/particle_system.h"

namespace meadow {

std::optional<Template> LoadParticleTemplate(std::string_view path, const TextLoader& loadText) {
    const std::optional<std::string> text = loadText(path);
    if (!text) return std::nullopt;
    const auto slash = path.rfind('/');
    Template t;
    // "FX/FX_Prefabs/fx_stars" is named "fx_stars"; a path without a slash is used whole.
    t.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    std::string error;
    const std::optional<ParticleAsset> asset = ParseParticleAsset(*text, error);
    if (!asset) {
        // Kept as an empty template, so the registry neither asks again nor logs a second line.
        log::WarningOnce("particles:" + std::string(path),
                         "particle effect \"" + std::string(path) + "\" is malformed: " + error);
        return t;
    }
    // The asset is captured by value because the build step outlives this call; each object built
    // gets its settings from that copy.
    t.build = [asset = *asset](GameObject& root) {
        auto* particles = root.AddComponent<ParticleSystem>(asset.settings);
        particles->sortingLayerName = asset.sortingLayerName;
        particles->sortingOrder = asset.sortingOrder;
    };
    return t;
}

void RegisterParticleTemplateLoader(World& world, TextLoader loadText) {
    world.templates().SetLoader(
        [loadText = std::move(loadText)](std::string_view path) { return LoadParticleTemplate(path, loadText); });
}

}  // namespace meadow
