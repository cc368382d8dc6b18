#include "platform/backend/sdl_render/scaled_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl_render/free_memory.h"
#include "platform/backend/sdl_render/screen_copy.h"
#include "platform/backend/sdl_render/stretch.h"
#include "platform/backend/sdl_render/texture_cache.h"
#include "platform/backend/sdl_render/turn.h"

namespace meadow {
namespace {

// A picture no bigger than this many screens may be stretched by SDL, whole (a render target).
constexpr int kMostScreens = 4;
// Turned corners and their uvs are told apart to a 64th of a pixel (a 4096th of the picture).
constexpr float kCornerSteps = 64;
constexpr float kUvSteps = 4096;
// A turned quad at just half its picture's size (or a quarter...) takes the half, as it mostly did
// when its sides were worked out to the last bit.
constexpr float kJustHalf = 1.001f;
// Scratch textures grow in steps of this many pixels, and go when nothing was drawn from them for
// this many frames.
constexpr int kScratchStep = 32;
constexpr std::uint64_t kScratchFrames = 120;
// A scratch more than this many times the pixels of the picture it holds is not kept as that
// picture's own: a small picture would hold a big one's room for as long as it is drawn.
constexpr long long kMostScratchWaste = 2;
// A picture stretched whole to fewer bytes than this goes into a scratch the first time, not in bands.
constexpr std::size_t kFewestBandedBytes = 512u << 10;
// Asked for again, a part of at most this fraction of it is stretched again alone, not made whole.
constexpr long long kMostBandedPart = 4;
// A picture stretched straight onto the screen is stretched this many rows at a time.
constexpr int kRowsOnto = 32;

// The texture's pixels, when it is one of the software renderer's pictures (a surface in memory).
struct Locked {
    explicit Locked(SDL_Texture* t) : texture(t) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        view = {static_cast<std::uint32_t*>(pixels), w, h, pitch / 4};
    }
    ~Locked() {
        if (view.pixels) SDL_UnlockTexture(texture);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    std::uint32_t* Pixels() const { return const_cast<std::uint32_t*>(view.pixels); }

    SDL_Texture* texture;
    PixelsView view;
};

}  // namespace

ScaledPictures::ScaledPictures(SDL_Renderer* renderer, std::size_t budgetBytes)
    : m_renderer(renderer), m_budget(budgetBytes) {}

ScaledPictures::Entry* ScaledPictures::Find(const PictureKey& picture, Key key, SDL_Texture* source, int width,
                                            int height, int access, bool& ready) {
    if (!m_entries.count(key)) MakeRoom(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    auto [it, fresh] = m_entries.try_emplace(std::move(key));
    Entry& entry = it->second;
    entry.lastDrawn = m_frame;
    ready = !fresh && entry.version == picture.version;
    if (ready || !fresh) {
        entry.version = picture.version;
        return &entry;
    }
    entry.texture.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    if (!entry.texture) {
        m_entries.erase(it);
        return nullptr;
    }
    entry.version = picture.version;
    entry.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    m_bytes += entry.bytes;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(entry.texture.get(), blend);
    if (IsOpaque(source)) MarkOpaque(entry.texture.get());
    return &entry;
}

void ScaledPictures::Drop(const Key& key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return;
    m_bytes -= it->second.bytes;
    m_entries.erase(it);
}

bool ScaledPictures::FillByRenderer(SDL_Texture* target, int width, int height, SDL_Texture* texture,
                                    const SDL_Rect& piece, SDL_RendererFlip flip) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // Back to the target drawn before, as it was set (SDL restores only the screen's viewport and clip).
    SDL_Texture* before = SDL_GetRenderTarget(m_renderer);
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(m_renderer, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer);
    SDL_RenderGetClipRect(m_renderer, &clip);
    const SDL_Rect into{0, 0, width, height};
    const bool drawn = SDL_SetRenderTarget(m_renderer, target) == 0 &&
                       SDL_RenderCopyEx(m_renderer, texture, &piece, &into, 0, nullptr, flip) == 0;
    SDL_SetRenderTarget(m_renderer, before);
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    return drawn;
}

PixelsView ScaledPictures::StretchLevel(const Key& key, const PixelsView& picture, const SDL_Rect& piece, int width,
                                        int height) {
    const PixelsView view{picture.pixels + piece.y * picture.pitch + piece.x, piece.w, piece.h, picture.pitch};
    Key halves = key;
    halves.shape.resize(4);  // the piece
    return Halved(halves, view, static_cast<float>(piece.w) / static_cast<float>(width),
                  static_cast<float>(piece.h) / static_cast<float>(height));
}

bool ScaledPictures::FillByStretch(SDL_Texture* into, const Key& key, SDL_Texture* texture, const SDL_Rect& piece,
                                   int width, int height, const SDL_Rect& part, bool mirrorX, bool mirrorY) {
    const Locked source(texture), out(into);
    if (!source.view.pixels || !out.view.pixels) return false;
    const PixelsView level = StretchLevel(key, source.view, piece, width, height);
    // Mirrored: the window of the picture as it is that lands there, then turned round.
    const Window unmirrored{mirrorX ? width - part.x - part.w : part.x, mirrorY ? height - part.y - part.h : part.y,
                            part.w, part.h};
    std::uint32_t* pixels = out.Pixels();
    const int pitch = out.view.pitch;
    Stretch(level, width, height, unmirrored, pixels, pitch);
    if (mirrorX)
        for (int y = 0; y < part.h; ++y) std::reverse(pixels + y * pitch, pixels + y * pitch + part.w);
    if (mirrorY)
        for (int y = 0; y < part.h / 2; ++y)
            std::swap_ranges(pixels + y * pitch, pixels + y * pitch + part.w, pixels + (part.h - 1 - y) * pitch);
    return true;
}

bool ScaledPictures::StretchedOnto(const PictureKey& picture, SDL_Texture* texture, const SDL_Rect& piece, int width,
                                   int height, bool mirrorX, bool mirrorY, const SDL_Rect& part, SDL_Point onto,
                                   SDL_Color colour, bool blend, const ScreenPixels& screen) {
    if (!picture.name || width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0) return false;
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    SDL_GetTextureBlendMode(texture, &mode);
    if (access != SDL_TEXTUREACCESS_STREAMING || mode != SDL_BLENDMODE_BLEND) return false;
    // Onto the screen only where it is.
    const SDL_Rect wanted{onto.x + screen.viewport.x, onto.y + screen.viewport.y, part.w, part.h};
    const SDL_Rect whole{0, 0, screen.width, screen.height};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&wanted, &whole, &shown)) return true;
    const Key key = WholeKey(picture, piece, width, height, mirrorX, mirrorY);
    if (Held(key)) return false;
    const auto [seen, fresh] = m_seen.try_emplace(key, m_frame);
    if (!fresh && seen->second != m_frame) return false;
    const Locked source(texture);
    if (!source.view.pixels) return false;
    const PixelsView level = StretchLevel(key, source.view, piece, width, height);
    // The window of the drawn picture that shows, and where it is in the picture as it is (mirrored:
    // that window turned round).
    const SDL_Rect window{part.x + shown.x - wanted.x, part.y + shown.y - wanted.y, shown.w, shown.h};
    const int fromX = mirrorX ? width - window.x - window.w : window.x;
    m_rows.resize(static_cast<std::size_t>(window.w) * kRowsOnto);
    // What waits to be drawn under it lands first.
    SDL_RenderFlush(m_renderer);
    for (int row = 0; row < window.h; row += kRowsOnto) {
        const int rows = std::min(kRowsOnto, window.h - row);
        // Rows row.. of the window: mirrored top to bottom, the picture's rows that land there.
        const int fromY = mirrorY ? height - (window.y + row + rows) : window.y + row;
        Stretch(level, width, height, {fromX, fromY, window.w, rows}, m_rows.data(), window.w);
        for (int k = 0; k < rows; ++k) {
            std::uint32_t* line = m_rows.data() + static_cast<std::size_t>(mirrorY ? rows - 1 - k : k) * window.w;
            if (mirrorX) std::reverse(line, line + window.w);
            std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(shown.y + row + k) * screen.pitch + shown.x;
            CopyAsSdl(line, window.w, colour, blend, to);
        }
    }
    ++m_drawnOnto;
    return true;
}

bool ScaledPictures::Held(const Key& key) const {
    return m_entries.count(key) > 0 || std::any_of(m_scratches.begin(), m_scratches.end(), [&](const Scratch& scratch) {
               return scratch.texture && !(scratch.key < key) && !(key < scratch.key);
           });
}

bool ScaledPictures::SeenBefore(const Key& key) {
    auto [seen, fresh] = m_seen.try_emplace(key, m_frame);
    if (fresh || seen->second == m_frame) return false;
    m_seen.erase(seen);
    return true;
}

SDL_Texture* ScaledPictures::FromScratch(const Key& key, std::uint64_t version, int access, int width, int height) {
    const auto held = std::find_if(m_scratches.begin(), m_scratches.end(), [&](const Scratch& scratch) {
        return scratch.texture && scratch.access == access && scratch.version == version && !(scratch.key < key) &&
               !(key < scratch.key);
    });
    if (held == m_scratches.end()) return nullptr;
    SDL_Texture* texture = held->texture.get();
    if (held->lastDrawn == m_frame) return texture;
    if (static_cast<long long>(held->width) * held->height > kMostScratchWaste * width * height) return nullptr;
    // Asked for again in a later frame: it is kept, as it is.
    Entry& entry = m_entries[key];
    entry.texture = std::move(held->texture);
    entry.version = version;
    entry.lastDrawn = m_frame;
    entry.bytes = static_cast<std::size_t>(held->width) * static_cast<std::size_t>(held->height) * 4;
    m_bytes += entry.bytes;
    m_seen.erase(key);
    m_scratches.erase(held);
    return texture;
}

ScaledPictures::Scratch* ScaledPictures::ScratchFor(const PictureKey& picture, const Key& key, SDL_Texture* source,
                                                    int width, int height, int access) {
    // One this frame has not drawn from yet (its copies may still be waiting): the smallest that is
    // big enough, else the biggest, so that a big picture's room is not taken by a small one and
    // every scratch grown to the biggest size seen.
    auto fits = [&](const Scratch& s) { return s.width >= width && s.height >= height; };
    auto area = [](const Scratch& s) { return static_cast<long long>(s.width) * s.height; };
    Scratch* chosen = nullptr;
    for (Scratch& scratch : m_scratches) {
        if (scratch.access != access || scratch.lastDrawn == m_frame) continue;
        const bool better = !chosen || (fits(scratch) != fits(*chosen) ? fits(scratch)
                                        : fits(scratch)               ? area(scratch) < area(*chosen)
                                                                      : area(scratch) > area(*chosen));
        if (better) chosen = &scratch;
    }
    if (!chosen) chosen = &m_scratches.emplace_back();
    if (chosen->width < width || chosen->height < height || !chosen->texture) {
        // Grown with room to grow a little more: a picture growing frame by frame is not made again
        // every frame. A new one is the size asked for, as it may be kept so.
        auto room = [fresh = !chosen->texture](int size) {
            return fresh ? size : (size + kScratchStep - 1) / kScratchStep * kScratchStep;
        };
        const int w = std::max(chosen->width, room(width)), h = std::max(chosen->height, room(height));
        chosen->texture.reset();
        MakeRoom(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 -
                 static_cast<std::size_t>(chosen->width) * static_cast<std::size_t>(chosen->height) * 4);
        chosen->texture.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, access, w, h));
        chosen->width = chosen->texture ? w : 0;
        chosen->height = chosen->texture ? h : 0;
        chosen->access = access;
        if (!chosen->texture) return nullptr;
    }
    chosen->key = key;
    chosen->version = picture.version;
    chosen->lastDrawn = m_frame;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_SetTextureBlendMode(chosen->texture.get(), blend);
    if (IsOpaque(source))
        MarkOpaque(chosen->texture.get());
    else
        SDL_SetTextureUserData(chosen->texture.get(), nullptr);
    return chosen;
}

std::optional<SDL_Texture*> ScaledPictures::InScratch(const PictureKey& picture, const Key& key, SDL_Texture* source,
                                                     int width, int height, int access,
                                                     const std::function<bool(SDL_Texture*)>& fill) {
    if (m_entries.count(key)) return std::nullopt;
    if (SDL_Texture* held = FromScratch(key, picture.version, access, width, height)) return held;
    if (SeenBefore(key)) return std::nullopt;
    Scratch* scratch = ScratchFor(picture, key, source, width, height, access);
    if (!scratch) return nullptr;
    if (!fill(scratch->texture.get())) {
        scratch->lastDrawn = 0;
        return nullptr;
    }
    return scratch->texture.get();
}

ScaledPictures::Key ScaledPictures::WholeKey(const PictureKey& picture, const SDL_Rect& piece, int width, int height,
                                             bool mirrorX, bool mirrorY) {
    return Key{static_cast<int>(picture.source), *picture.name, picture.textStyle.pixelSize, picture.textStyle.bold,
               {piece.x, piece.y, piece.w, piece.h, width, height, mirrorX, mirrorY, -1}};
}

bool ScaledPictures::FirstSightInBands(const PictureKey& picture, SDL_Texture* texture, const SDL_Rect& piece,
                                       int width, int height, bool mirrorX, bool mirrorY, const SDL_Rect& part) {
    if (!picture.name || width <= 0 || height <= 2 * kBandRows ||
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 < kFewestBandedBytes)
        return false;
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    if (access != SDL_TEXTUREACCESS_STREAMING) return false;
    const Key key = WholeKey(picture, piece, width, height, mirrorX, mirrorY);
    if (Held(key)) return false;
    // Asked for in an earlier frame, a big part of it: StretchedWhole makes it and keeps it. A small
    // part (a button pressed on an overlay's card) is stretched again alone.
    const auto [seen, fresh] = m_seen.try_emplace(key, m_frame);
    if (!fresh) {
        const bool small = static_cast<long long>(part.w) * part.h * kMostBandedPart <= static_cast<long long>(width) * height;
        if (seen->second == m_frame) return true;
        if (small) seen->second = m_frame;
        return small;
    }
    // One banded in the last frame at another size is changing size (a panel growing in): it goes
    // into a scratch texture as any new size does, not banded and making room every frame.
    const auto [lately, firstOfIt] = m_bandedLately.try_emplace(BandedName{key.source, key.name}, m_frame);
    const bool growing = !firstOfIt && lately->second + 1 >= m_frame;
    lately->second = m_frame;
    if (growing) return false;
    // The room its whole copy would have taken is made all the same: a big picture coming in is a
    // screen changing, and what the frames before drew and this one does not goes before its next
    // pictures are made.
    const std::size_t before = m_bytes;
    MakeRoom(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (m_bytes < before) GiveBackFreedMemory();
    return true;
}

SDL_Texture* ScaledPictures::StretchedBand(const PictureKey& picture, SDL_Texture* texture, const SDL_Rect& piece,
                                           int width, int height, bool mirrorX, bool mirrorY, const SDL_Rect& part) {
    if (!picture.name || part.w <= 0 || part.h <= 0 || part.h > kBandRows) return nullptr;
    if (!m_band.texture || m_band.width < part.w) {
        m_band.texture.reset();
        const int w = (part.w + kScratchStep - 1) / kScratchStep * kScratchStep;
        m_band.texture.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w,
                                               kBandRows));
        m_band.width = m_band.texture ? w : 0;
        m_band.height = m_band.texture ? kBandRows : 0;
        if (!m_band.texture) return nullptr;
    }
    // Locking the band to fill it has SDL draw the copies waiting on it first.
    if (!FillByStretch(m_band.texture.get(), WholeKey(picture, piece, width, height, mirrorX, mirrorY), texture, piece,
                       width, height, part, mirrorX, mirrorY))
        return nullptr;
    m_band.lastDrawn = m_frame;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(m_band.texture.get(), blend);
    if (IsOpaque(texture))
        MarkOpaque(m_band.texture.get());
    else
        SDL_SetTextureUserData(m_band.texture.get(), nullptr);
    return m_band.texture.get();
}

std::size_t ScaledPictures::bandBytes() const {
    return static_cast<std::size_t>(m_band.width) * static_cast<std::size_t>(m_band.height) * 4;
}

SDL_Texture* ScaledPictures::StretchedWhole(const PictureKey& picture, SDL_Texture* texture, const SDL_Rect& piece,
                                            int width, int height, bool mirrorX, bool mirrorY, SDL_Rect& from) {
    if (!picture.name || width <= 0 || height <= 0) return nullptr;
    Key key = WholeKey(picture, piece, width, height, mirrorX, mirrorY);
    from = {0, 0, width, height};
    // A picture of the software renderer's own we stretch (SDL's smooth stretch is the slower, and
    // darkens soft edges); one it drew (a render target, a label), SDL.
    int sourceAccess = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &sourceAccess, nullptr, nullptr);
    const bool ours = sourceAccess == SDL_TEXTUREACCESS_STREAMING;
    const int access = ours ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET;
    const auto flip = static_cast<SDL_RendererFlip>((mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0));
    auto fill = [&](SDL_Texture* into) {
        return ours ? FillByStretch(into, key, texture, piece, width, height, from, mirrorX, mirrorY)
                    : FillByRenderer(into, width, height, texture, piece, flip);
    };
    if (const auto once = InScratch(picture, key, texture, width, height, access, fill)) return *once;
    bool ready = false;
    Entry* entry = Find(picture, key, texture, width, height, access, ready);
    if (!entry) return nullptr;
    if (!ready && !fill(entry->texture.get())) {
        entry->version = ~picture.version;  // filled next time
        return nullptr;
    }
    return entry->texture.get();
}

PixelsView ScaledPictures::Halved(const Key& key, const PixelsView& view, float shrinkX, float shrinkY) {
    if (shrinkX <= 2 && shrinkY <= 2) return view;
    Halves& halves = m_halves[key];
    halves.lastDrawn = m_frame;
    PixelsView level = view;
    for (std::size_t i = 0; shrinkX > 2 || shrinkY > 2; ++i, shrinkX /= 2, shrinkY /= 2) {
        if (i == halves.levels.size()) {
            halves.levels.push_back(Halve(level));
            const std::size_t bytes = halves.levels.back().pixels.size() * 4;
            halves.bytes += bytes;
            m_bytes += bytes;
        }
        level = halves.levels[i].View();
    }
    return level;
}

SDL_Texture* ScaledPictures::Stretched(const PictureKey& picture, SDL_Texture* texture, const SDL_Rect& piece,
                                       int width, int height, const SDL_Rect& part, bool mirrorX, bool mirrorY) {
    if (!picture.name || width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0) return nullptr;
    Key key{static_cast<int>(picture.source), *picture.name, picture.textStyle.pixelSize, picture.textStyle.bold,
            {piece.x, piece.y, piece.w, piece.h, width, height, part.x, part.y, part.w, part.h, mirrorX, mirrorY}};
    // A picture that shows whole SDL stretches, into a target (its own stretch is several times
    // faster than ours); a part of one (bigger than the screen, past its edge) we stretch, which
    // only a picture of the software renderer's own can be.
    const bool whole = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(m_renderer, &outputWidth, &outputHeight);
    const bool byRenderer =
        whole && static_cast<long long>(width) * height <= kMostScreens * static_cast<long long>(outputWidth) * outputHeight;
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    if (!byRenderer && access != SDL_TEXTUREACCESS_STREAMING) return nullptr;
    const int fillAccess = byRenderer ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STREAMING;
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    auto fill = [&](SDL_Texture* into) {
        return byRenderer ? FillByRenderer(into, part.w, part.h, texture, piece, static_cast<SDL_RendererFlip>(flip))
                          : FillByStretch(into, key, texture, piece, width, height, part, mirrorX, mirrorY);
    };
    // A part not asked for in an earlier frame (a close-up moving over a picture) into a scratch.
    if (const auto once = InScratch(picture, key, texture, part.w, part.h, fillAccess, fill)) return *once;
    bool ready = false;
    Entry* entry = Find(picture, key, texture, part.w, part.h, fillAccess, ready);
    if (!entry || ready) return entry ? entry->texture.get() : nullptr;
    const bool filled = fill(entry->texture.get());
    if (!filled) {
        Drop(key);
        return nullptr;
    }
    return entry->texture.get();
}

bool ScaledPictures::ShapeOf(const PictureKey& picture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                             TurnedShape& shape) {
    Vec2 snapped[4] = {corners[0], corners[1], corners[2], corners[3]};
    shape.small = SnapSmallTurn(snapped);
    float x0 = snapped[0].x, x1 = x0, y0 = snapped[0].y, y1 = y0;
    for (const Vec2& c : snapped) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    SDL_Rect& at = shape.at;
    at = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    at.w = static_cast<int>(std::ceil(x1)) - at.x;
    at.h = static_cast<int>(std::ceil(y1)) - at.y;
    if (at.w <= 0 || at.h <= 0) return false;
    // The picture is turned from the corners and uvs as the key holds them, so that every quad of
    // one key (two sparks alike, wherever they are) gets the very same pixels.
    shape.key = Key{static_cast<int>(picture.source), *picture.name, picture.textStyle.pixelSize, picture.textStyle.bold,
                    {at.w, at.h}};
    auto step = [&shape](float value, float steps) {
        const long stepped = std::lround(value * steps);
        shape.key.shape.push_back(static_cast<int>(stepped));
        return static_cast<float>(stepped) / steps;
    };
    for (int i = 0; i < 4; ++i) {
        shape.local[i].x = step(snapped[i].x - static_cast<float>(at.x), kCornerSteps);
        shape.local[i].y = step(snapped[i].y - static_cast<float>(at.y), kCornerSteps);
        shape.uvs[i].x = step(uvs[i].x, kUvSteps);
        shape.uvs[i].y = step(uvs[i].y, kUvSteps);
    }
    return true;
}

PixelsView ScaledPictures::TurnedLevel(const TurnedShape& shape, const PixelsView& picture) {
    // Halved while the picture is more than twice the size it is drawn at, and at just half of it.
    // The sides to a 16th of a pixel: a snapped quad's whole pixels, whatever the key rounded, so
    // that alike quads are halved alike.
    auto side = [](Vec2 a, Vec2 b) { return std::max(1.0f, std::round((b - a).Length() * 16) / 16); };
    const float across = side(shape.local[1], shape.local[2]), down = side(shape.local[1], shape.local[0]);
    const float shrinkX = std::abs(shape.uvs[2].x - shape.uvs[1].x) * static_cast<float>(picture.width) / across;
    const float shrinkY = std::abs(shape.uvs[0].y - shape.uvs[1].y) * static_cast<float>(picture.height) / down;
    const Key whole{shape.key.source, shape.key.name, shape.key.pixelSize, shape.key.bold, {}};
    return Halved(whole, picture, shrinkX * kJustHalf, shrinkY * kJustHalf);
}

SDL_Texture* ScaledPictures::Turned(const PictureKey& picture, SDL_Texture* texture, const Vec2 (&corners)[4],
                                    const Vec2 (&uvs)[4], SDL_Rect& at, SDL_Rect& from) {
    if (!picture.name) return nullptr;
    TurnedShape shape;
    if (!ShapeOf(picture, corners, uvs, shape)) return nullptr;
    at = shape.at;
    from = {0, 0, at.w, at.h};
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    if (access != SDL_TEXTUREACCESS_STREAMING) return nullptr;
    const Key& key = shape.key;
    Scratch* scratch = nullptr;
    SDL_Texture* into = nullptr;
    const bool kept = m_entries.count(key) > 0;
    if (!kept)
        if (SDL_Texture* held = FromScratch(key, picture.version, SDL_TEXTUREACCESS_STREAMING, at.w, at.h)) return held;
    if (kept || SeenBefore(key)) {
        bool ready = false;
        Entry* entry = Find(picture, key, texture, at.w, at.h, SDL_TEXTUREACCESS_STREAMING, ready);
        if (!entry || ready) return entry ? entry->texture.get() : nullptr;
        into = entry->texture.get();
    } else {
        scratch = ScratchFor(picture, key, texture, at.w, at.h, SDL_TEXTUREACCESS_STREAMING);
        if (!scratch) return nullptr;
        into = scratch->texture.get();
    }
    const Locked source(texture), out(into);
    if (!source.view.pixels || !out.view.pixels) {
        if (scratch)
            scratch->lastDrawn = 0;
        else
            Drop(key);
        return nullptr;
    }
    Turn(TurnedLevel(shape, source.view), shape.local, shape.uvs, out.Pixels(), at.w, at.h, out.view.pitch);
    // A turned picture has transparent corners, whatever the picture.
    SDL_SetTextureUserData(into, nullptr);
    return into;
}

bool ScaledPictures::TurnedOnto(const PictureKey& picture, SDL_Texture* texture, const Vec2 (&corners)[4],
                                const Vec2 (&uvs)[4], SDL_Color colour, const ScreenPixels& screen,
                                const SDL_Rect& area) {
    if (!picture.name) return false;
    TurnedShape shape;
    // A small quad (a spark) is turned into a picture kept for its next frames.
    if (!ShapeOf(picture, corners, uvs, shape) || shape.small) return false;
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    SDL_GetTextureBlendMode(texture, &blend);
    if (access != SDL_TEXTUREACCESS_STREAMING || blend != SDL_BLENDMODE_BLEND) return false;
    // Where it shows: within the part being drawn, and the screen (pixels of the screen).
    const SDL_Rect quad{shape.at.x + screen.viewport.x, shape.at.y + screen.viewport.y, shape.at.w, shape.at.h};
    const SDL_Rect part{area.x + screen.viewport.x, area.y + screen.viewport.y, area.w, area.h};
    const SDL_Rect whole{0, 0, screen.width, screen.height};
    SDL_Rect shown{}, clip{};
    if (!SDL_IntersectRect(&quad, &part, &shown) || !SDL_IntersectRect(&shown, &whole, &clip)) return true;
    const Locked source(texture);
    if (!source.view.pixels) return false;
    // What waits to be drawn under it lands first.
    SDL_RenderFlush(m_renderer);
    TurnOnto(TurnedLevel(shape, source.view), shape.local, shape.uvs, shape.at.w, shape.at.h,
             {clip.x - quad.x, clip.y - quad.y, clip.w, clip.h}, colour,
             screen.pixels + static_cast<std::ptrdiff_t>(clip.y) * screen.pitch + clip.x, screen.pitch);
    ++m_drawnOnto;
    return true;
}

void ScaledPictures::EndFrame() {
    // A scratch not drawn from for a while goes (what changed size as it moved has stopped), and
    // over the budget any this frame did not draw from. The rest count in the budget.
    const bool over = m_bytes + scratchBytes() > m_budget;
    m_scratches.erase(std::remove_if(m_scratches.begin(), m_scratches.end(),
                                     [this, over](const Scratch& s) {
                                         return s.lastDrawn + kScratchFrames < m_frame || (over && s.lastDrawn < m_frame);
                                     }),
                      m_scratches.end());
    const std::size_t budget = m_budget - std::min(m_budget, scratchBytes());
    // The band is for a picture's first sight only: it goes with the frame that drew from it.
    if (m_band.lastDrawn < m_frame) m_band = Scratch{};
    ++m_frame;
    // What was asked for once and not again by the next frame changes size as it goes.
    for (auto it = m_seen.begin(); it != m_seen.end();) it = it->second + 1 < m_frame ? m_seen.erase(it) : std::next(it);
    for (auto it = m_bandedLately.begin(); it != m_bandedLately.end();)
        it = it->second + 1 < m_frame ? m_bandedLately.erase(it) : std::next(it);
    // What the frame just ended drew stays, whatever it costs.
    LetGoOldest(budget, m_frame - 1);
}

void ScaledPictures::MakeRoom(std::size_t bytes) {
    const std::size_t held = scratchBytes() + bytes;
    LetGoOldest(m_budget - std::min(m_budget, held), m_frame);
}

void ScaledPictures::LetGoOldest(std::size_t budget, std::uint64_t keptFrom) {
    if (m_bytes <= budget) return;
    struct Aged {
        std::uint64_t drawn;
        const Key* key;
        bool halves;
        std::size_t bytes;
    };
    std::vector<Aged> byAge;
    for (const auto& [key, entry] : m_entries) byAge.push_back({entry.lastDrawn, &key, false, entry.bytes});
    for (const auto& [key, halves] : m_halves) byAge.push_back({halves.lastDrawn, &key, true, halves.bytes});
    std::sort(byAge.begin(), byAge.end(), [](const Aged& a, const Aged& b) { return a.drawn < b.drawn; });
    std::vector<std::pair<Key, bool>> gone;
    std::size_t bytes = m_bytes;
    for (const Aged& a : byAge) {
        if (bytes <= budget || a.drawn >= keptFrom) break;
        bytes -= a.bytes;
        gone.push_back({*a.key, a.halves});
    }
    for (const auto& [key, halves] : gone) {
        if (!halves) {
            Drop(key);
            continue;
        }
        m_bytes -= m_halves[key].bytes;
        m_halves.erase(key);
    }
}

std::size_t ScaledPictures::scratchBytes() const {
    std::size_t bytes = 0;
    for (const Scratch& s : m_scratches) bytes += static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 4;
    return bytes;
}

void ScaledPictures::Clear() {
    m_entries.clear();
    m_halves.clear();
    m_seen.clear();
    m_bandedLately.clear();
    m_scratches.clear();
    m_band = Scratch{};
    m_bytes = 0;
}

}  // namespace meadow
