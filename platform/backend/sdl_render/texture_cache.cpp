#include "platform/backend/sdl_render/texture_cache.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/backend/sdl_render/free_memory.h"
#include "platform/io/log.h"

namespace meadow {

namespace {

// Threads that decode a frame's new pictures.
constexpr std::size_t kMostDecoders = 4;

// A PNG being loaded: its header read and its texture made on the main thread, its pixels
// decoded (on any thread) by libpng straight into the texture's layout, no conversion pass; and
// whether it is opaque, so it can be copied without blending.
struct PendingPng {
    png_image image{};
    TexturePtr texture;
    void* pixels = nullptr;  // where the decoded rows go
    int pitch = 0;
    std::vector<unsigned char> buffer;  // for a texture that cannot be written into
    bool locked = false;
    bool opaque = false;
    bool decoded = false;

    PendingPng() = default;
    PendingPng(const PendingPng&) = delete;
    PendingPng& operator=(const PendingPng&) = delete;
    ~PendingPng() {
        if (locked) SDL_UnlockTexture(texture.get());
        if (!decoded) png_image_free(&image);
    }

    // The header: how big the picture is.
    bool Open(const std::filesystem::path& file) {
        image.version = PNG_IMAGE_VERSION;
        if (file.extension() != ".png" || !png_image_begin_read_from_file(&image, file.c_str())) return false;
        opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
        image.format = PNG_FORMAT_BGRA;  // SDL_PIXELFORMAT_ARGB8888 in memory, little end first
        return true;
    }
    std::size_t Bytes() const { return static_cast<std::size_t>(image.width) * image.height * 4; }
    // The texture the pixels go into.
    bool Make(SDL_Renderer* renderer) {
        const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
        // The software renderer's picture is a surface, decoded into as it is (and read when it
        // is stretched): no second copy of a background.
        const bool software = IsSoftwareRenderer(renderer);
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height));
        if (!texture) return false;
        if (software) {
            locked = SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) == 0;
            return locked;
        }
        buffer.resize(PNG_IMAGE_SIZE(image));
        pixels = buffer.data();
        pitch = width * 4;
        return true;
    }
    // Any thread.
    void Decode() { decoded = png_image_finish_read(&image, nullptr, pixels, pitch, nullptr) != 0; }
    TexturePtr Finish() {
        if (locked) SDL_UnlockTexture(texture.get());
        locked = false;
        if (!decoded || (!buffer.empty() && SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch) != 0)) return nullptr;
        PrepareTexture(texture.get());
        if (opaque) MarkOpaque(texture.get());
        return std::move(texture);
    }
};

// Pictures decoded side by side when there are several, as a new scene's first frame has.
void DecodeAll(std::vector<std::unique_ptr<PendingPng>>& pending) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    for (auto& p : pending) p->Decode();
#else
    const std::size_t workers = std::min<std::size_t>({pending.size(), kMostDecoders,
                                                      std::max(1u, std::thread::hardware_concurrency())});
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < pending.size();) pending[i]->Decode();
    };
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
#endif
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

TextureCache::TextureCache(SDL_Renderer* renderer, AssetLookup assets, std::size_t budgetBytes)
    : m_renderer(renderer), m_assets(std::move(assets)), m_budget(budgetBytes) {}

TextureCache::Pictures& TextureCache::CacheOf(DrawSource source) {
    return source == DrawSource::Sprite ? m_sprites : m_textures;
}

std::optional<std::filesystem::path> TextureCache::FileOf(DrawSource source, const std::string& name) const {
    // A name the lookup does not know it reports itself.
    const AssetLookup::Finder& find = source == DrawSource::Sprite ? m_assets.sprite : m_assets.resource;
    return find ? find(name) : std::nullopt;
}

void TextureCache::Keep(DrawSource source, const std::string& name, TexturePtr texture, bool found) {
    if (!texture && found) {
        const std::string kind = source == DrawSource::Sprite ? "sprite" : "texture";
        log::WarningOnce(kind + ":" + name, "cannot load the " + kind + " " + name + " (not a PNG?)");
    }
    std::size_t bytes = 0;
    if (texture) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
        bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    m_bytes += bytes;
    CacheOf(source).insert_or_assign(name, Kept{std::move(texture), bytes, m_frame});
}

void TextureCache::KeepWithinBudget(std::size_t more) {
    if (m_bytes + more <= m_budget) return;
    struct Old {
        std::uint64_t lastDrawn;
        Pictures* cache;
        Pictures::iterator at;
    };
    std::vector<Old> old;
    for (Pictures* cache : {&m_sprites, &m_textures})
        for (auto it = cache->begin(); it != cache->end(); ++it)
            if (it->second.texture && it->second.lastDrawn < m_frame) old.push_back({it->second.lastDrawn, cache, it});
    std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.lastDrawn < b.lastDrawn; });
    bool letGo = false;
    for (const Old& o : old) {
        if (m_bytes + more <= m_budget) break;
        m_bytes -= o.at->second.bytes;
        o.cache->erase(o.at);
        letGo = true;
    }
    // What they and the stretched copies let go before them left in the heap goes back before the
    // new picture is made.
    if (letGo) GiveBackFreedMemory();
}

SDL_Texture* TextureCache::Picture(DrawSource source, const std::string& name) {
    auto& cache = CacheOf(source);
    if (auto it = cache.find(name); it != cache.end()) {
        it->second.lastDrawn = m_frame;
        return it->second.texture.get();
    }
    const auto file = FileOf(source, name);
    TexturePtr texture;
    if (file) {
        PendingPng png;
        if (png.Open(*file)) {
            // What is drawn no more goes before the new picture is made, not after.
            KeepWithinBudget(png.Bytes());
            if (png.Make(m_renderer)) {
                png.Decode();
                texture = png.Finish();
            }
        }
    }
    Keep(source, name, std::move(texture), file.has_value());
    KeepWithinBudget();
    return cache.find(name)->second.texture.get();
}

void TextureCache::Shown(DrawSource source, const std::string& name) {
    auto& cache = CacheOf(source);
    if (auto it = cache.find(name); it != cache.end()) it->second.lastDrawn = m_frame;
}

void TextureCache::Preload(const std::vector<std::pair<DrawSource, const std::string*>>& pictures) {
    struct Wanted {
        DrawSource source;
        const std::string* name;
        bool found;
    };
    std::vector<Wanted> wanted;
    std::vector<std::unique_ptr<PendingPng>> pending;
    std::vector<std::size_t> pendingOf;  // which wanted each pending one is
    for (const auto& picture : pictures) {
        // Named apart: clang 14 lets no lambda capture a structured binding.
        const DrawSource source = picture.first;
        const std::string* name = picture.second;
        auto& cache = CacheOf(source);
        if (auto it = cache.find(*name); it != cache.end()) {
            it->second.lastDrawn = m_frame;
            continue;
        }
        if (std::any_of(wanted.begin(), wanted.end(), [&](const Wanted& w) { return w.source == source && *w.name == *name; }))
            continue;
        const auto file = FileOf(source, *name);
        wanted.push_back({source, name, file.has_value()});
        auto png = std::make_unique<PendingPng>();
        if (file && png->Open(*file)) {
            pending.push_back(std::move(png));
            pendingOf.push_back(wanted.size() - 1);
        }
    }
    // What is drawn no more goes before the new pictures are made.
    std::size_t bytes = 0;
    for (const auto& png : pending) bytes += png->Bytes();
    KeepWithinBudget(bytes);
    for (std::size_t i = pending.size(); i-- > 0;)
        if (!pending[i]->Make(m_renderer)) {
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
            pendingOf.erase(pendingOf.begin() + static_cast<std::ptrdiff_t>(i));
        }
    DecodeAll(pending);
    std::vector<TexturePtr> textures(wanted.size());
    for (std::size_t i = 0; i < pending.size(); ++i) textures[pendingOf[i]] = pending[i]->Finish();
    for (std::size_t i = 0; i < wanted.size(); ++i) Keep(wanted[i].source, *wanted[i].name, std::move(textures[i]), wanted[i].found);
    KeepWithinBudget();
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
    m_bytes = 0;
}

SDL_Texture* TextureCache::ExistingTarget(const std::string& name) {
    if (auto it = m_targets.find(name); it != m_targets.end() && it->second.texture) return it->second.texture.get();
    log::WarningOnce("render target:" + name, "no camera draws the render target " + name);
    return nullptr;
}

}  // namespace meadow
