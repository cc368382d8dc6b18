#include "platform/backend/sdl_render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/io/log.h"

namespace meadow {

namespace {

// Every picture becomes a 32-bit texture with alpha. Left to itself SDL gives an opaque picture an
// opaque texture format, which the software renderer's geometry path cannot read (it crashes).
TexturePtr LoadTexture(SDL_Renderer* renderer, const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return nullptr;
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, converted->w,
                                         converted->h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, converted->pixels, converted->pitch) != 0) texture.reset();
    return texture;
}

}  // namespace

void PrepareTexture(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

TextureCache::TextureCache(SDL_Renderer* renderer, AssetLookup assets)
    : m_renderer(renderer), m_assets(std::move(assets)) {}

SDL_Texture* TextureCache::Picture(DrawSource source, const std::string& name) {
    const bool sprite = source == DrawSource::Sprite;
    auto& cache = sprite ? m_sprites : m_textures;
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();

    const AssetLookup::Finder& find = sprite ? m_assets.sprite : m_assets.resource;
    const char* kind = sprite ? "sprite" : "texture";
    TexturePtr texture;
    // A name the lookup does not know it reports itself.
    if (auto file = find ? find(name) : std::nullopt) {
        texture = LoadTexture(m_renderer, *file);
        if (texture)
            PrepareTexture(texture.get());
        else
            log::WarningOnce(std::string(kind) + ":" + name,
                             "cannot load the " + std::string(kind) + " " + name + ": " + IMG_GetError());
    }
    return cache.emplace(name, std::move(texture)).first->second.get();
}

SDL_Texture* TextureCache::Target(const std::string& name, Vec2 size) {
    const int width = std::max(1, static_cast<int>(size.x + 0.5f)), height = std::max(1, static_cast<int>(size.y + 0.5f));
    Sized& target = m_targets[name];
    if (!target.texture || target.width != width || target.height != height) {
        target.texture.reset(
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        target.width = width;
        target.height = height;
        if (!target.texture) {
            log::WarningOnce("render target:" + name, "cannot make the render target " + name + ": " + SDL_GetError());
            return nullptr;
        }
        PrepareTexture(target.texture.get());
    }
    ++target.version;
    return target.texture.get();
}

std::uint64_t TextureCache::TargetVersion(const std::string& name) const {
    const auto it = m_targets.find(name);
    return it == m_targets.end() ? 0 : it->second.version;
}

SDL_Texture* TextureCache::ExistingTarget(const std::string& name) {
    if (auto it = m_targets.find(name); it != m_targets.end() && it->second.texture) return it->second.texture.get();
    log::WarningOnce("render target:" + name, "no camera draws the render target " + name);
    return nullptr;
}

}  // namespace meadow
