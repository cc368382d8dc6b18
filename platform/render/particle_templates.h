#pragma once
// Particle effects as templates named by resource path: once registered, Instantiate of
// "FX/FX_Prefabs/fx_stars" builds an object "fx_stars" carrying a ParticleSystem made from that
// resource's JSON (particle_settings.h). The text comes through `loadText`, the resources'
// LoadText. A missing resource gives no template (the registry logs it); a malformed one gives
// no template and one warning with the reason.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/template.h"

namespace meadow {

class World;

using TextLoader = std::function<std::optional<std::string>(std::string_view path)>;

// Becomes the world's template loader (it replaces any loader set before).
void RegisterParticleTemplateLoader(World& world, TextLoader loadText);

// The template for one resource path: std::nullopt when there is no text, an empty template
// (after the warning) when it does not describe a particle effect.
std::optional<Template> LoadParticleTemplate(std::string_view path, const TextLoader& loadText);

}  // namespace meadow
