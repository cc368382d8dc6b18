#pragma once
// Textures of one SDL renderer: sprites by name, textures by resource path, and the named render
// targets that cameras draw into. A missing picture stays missing: the lookup reports a missing
// file, this cache a file it cannot load, each once.
//
// Pictures are kept within a budget of bytes: a scene that shows ever new pictures (the read
// screen's words) would otherwise hold every one it has shown. Beyond it the least recently drawn
// go when another is loaded, before it is made (the two at once would be the high-water mark),
// never one drawn in this frame nor one still on the screen (a software renderer draws again only
// what changed); one let go is decoded again when next drawn.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/render/draw_list.h"

namespace meadow {

class TextureCache {
public:
    static constexpr std::size_t kDefaultBudget = 6u << 20;
    TextureCache(SDL_Renderer* renderer, AssetLookup assets, std::size_t budgetBytes = kDefaultBudget);

    // A new frame begins: what the last drew may be let go from now on.
    void NextFrame() { ++m_frame; }

    // For DrawSource::Sprite and DrawSource::Texture; nullptr when missing.
    SDL_Texture* Picture(DrawSource source, const std::string& name);
    // The picture is on the screen in this frame, though perhaps not drawn again: it stays.
    void Shown(DrawSource source, const std::string& name);
    // Loads those of these pictures not loaded yet, decoding them side by side (a new scene's
    // first frame has a dozen).
    void Preload(const std::vector<std::pair<DrawSource, const std::string*>>& pictures);
    // The render target's texture, made or remade at this size, to be drawn into; its old content
    // goes when the size changes.
    SDL_Texture* Target(const std::string& name, Vec2 size);
    // How many times the target was handed out to be drawn into: its picture's version.
    std::uint64_t TargetVersion(const std::string& name) const;
    // A target drawn before; nullptr (logged once) when no camera has drawn it.
    SDL_Texture* ExistingTarget(const std::string& name);
    // Lets go of every picture (not the render targets): they load again when next drawn.
    void ReleasePictures();
    // The bytes of the pictures kept, and how many are (the missing ones too).
    std::size_t bytes() const { return m_bytes; }
    std::size_t pictures() const { return m_sprites.size() + m_textures.size(); }

private:
    struct Kept {
        TexturePtr texture;  // null when missing
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };
    using Pictures = std::map<std::string, Kept, std::less<>>;

    Pictures& CacheOf(DrawSource source);
    std::optional<std::filesystem::path> FileOf(DrawSource source, const std::string& name) const;
    // Caches what was loaded; a picture whose file is there but does not load is logged once.
    void Keep(DrawSource source, const std::string& name, TexturePtr texture, bool found);
    // Lets go of the least recently drawn pictures, none drawn in this frame, until those kept
    // and `more` bytes to be made are within the budget.
    void KeepWithinBudget(std::size_t more = 0);

    struct Sized {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t version = 0;
    };

    SDL_Renderer* m_renderer;
    AssetLookup m_assets;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 1;
    Pictures m_sprites;   // by sprite name
    Pictures m_textures;  // by resource path
    std::map<std::string, Sized, std::less<>> m_targets;
};

bool IsSoftwareRenderer(SDL_Renderer* renderer);
// A texture of these ARGB8888 pixels, to be drawn from (and, with the software renderer, read).
TexturePtr PictureTexture(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch);
// Linear filtering (scaled sprites stay smooth) and alpha blending.
void PrepareTexture(SDL_Texture* texture);
// A picture with no transparent pixel: drawn upright and unfaded, it is copied without blending,
// several times faster in the software renderer.
void MarkOpaque(SDL_Texture* texture);
bool IsOpaque(SDL_Texture* texture);

}  // namespace meadow
