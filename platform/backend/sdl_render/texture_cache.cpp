#include "platform/backend/sdl_render/texture_cache.h"

#include <png.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/io/log.h"

namespace meadow {

namespace {

// A PNG decoded by libpng straight into the texture's layout (no conversion pass), and whether it
// is opaque, so it can be copied without blending.
TexturePtr LoadPng(SDL_Renderer* renderer, const std::filesystem::path& file, bool& opaque) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return nullptr;
    opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = PNG_FORMAT_BGRA;  // SDL_PIXELFORMAT_ARGB8888 in memory, little end first
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    // The software renderer's picture is decoded into as it is: no second copy of a background.
    if (IsSoftwareRenderer(renderer)) {
        TexturePtr texture(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
            png_image_free(&image);
            return nullptr;
        }
        const bool read = png_image_finish_read(&image, nullptr, pixels, pitch, nullptr) != 0;
        SDL_UnlockTexture(texture.get());
        if (!read) texture.reset();
        return texture;
    }
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return PictureTexture(renderer, width, height, pixels.data(), width * 4);
}

// Every picture is a PNG (the asset build makes nothing else), a 32-bit texture with alpha.
TexturePtr LoadTexture(SDL_Renderer* renderer, const std::filesystem::path& file, bool& opaque) {
    opaque = false;
    return LoadPng(renderer, file, opaque);
}

}  // namespace

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

TexturePtr PictureTexture(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch) {
    // The software renderer's streaming textures are surfaces that can be read (to be stretched).
    const int access = IsSoftwareRenderer(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch) != 0) texture.reset();
    return texture;
}

void PrepareTexture(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

namespace {
char kOpaque;  // the mark's address is the mark
}  // namespace

void MarkOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &kOpaque); }

bool IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &kOpaque; }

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
        bool opaque = false;
        texture = LoadTexture(m_renderer, *file, opaque);
        if (texture) {
            PrepareTexture(texture.get());
            if (opaque) MarkOpaque(texture.get());
        } else
            log::WarningOnce(std::string(kind) + ":" + name,
                             "cannot load the " + std::string(kind) + " " + name + " (not a PNG?)");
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

void TextureCache::ReleasePictures() {
    m_sprites.clear();
    m_textures.clear();
}

SDL_Texture* TextureCache::ExistingTarget(const std::string& name) {
    if (auto it = m_targets.find(name); it != m_targets.end() && it->second.texture) return it->second.texture.get();
    log::WarningOnce("render target:" + name, "no camera draws the render target " + name);
    return nullptr;
}

}  // namespace meadow
