#include "platform/backend/sdl_render/scaled_pictures.h"

#include <algorithm>
#include <vector>

#include "platform/backend/sdl_render/texture_cache.h"

namespace meadow {

ScaledPictures::ScaledPictures(SDL_Renderer* renderer, std::size_t budgetBytes)
    : m_renderer(renderer), m_budget(budgetBytes) {}

SDL_Texture* ScaledPictures::Get(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& piece, int width,
                                 int height) {
    if (!key.name || width <= 0 || height <= 0) return nullptr;
    const Key k{static_cast<int>(key.source), *key.name, key.textStyle.pixelSize, key.textStyle.bold, piece.x,
                piece.y, piece.w, piece.h, width, height};
    auto [it, fresh] = m_entries.try_emplace(k);
    Entry& entry = it->second;
    entry.lastDrawn = m_frame;
    if (!fresh && entry.version == key.version) return entry.texture.get();
    if (fresh) {
        entry.texture.reset(
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!entry.texture) {
            m_entries.erase(it);
            return nullptr;
        }
        entry.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        m_bytes += entry.bytes;
    }
    entry.version = key.version;
    // The picture as it is, stretched: no blending, no tint (those come when it is drawn).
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
    SDL_SetRenderTarget(m_renderer, entry.texture.get());
    SDL_RenderCopy(m_renderer, texture, &piece, nullptr);
    SDL_SetRenderTarget(m_renderer, before);
    SDL_RenderSetViewport(m_renderer, &viewport);
    SDL_RenderSetClipRect(m_renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(entry.texture.get(), blend);
    return entry.texture.get();
}

void ScaledPictures::EndFrame() {
    ++m_frame;
    if (m_bytes <= m_budget) return;
    std::vector<std::pair<std::uint64_t, Key>> byAge;
    for (const auto& [key, entry] : m_entries) byAge.push_back({entry.lastDrawn, key});
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [drawn, key] : byAge) {
        if (m_bytes <= m_budget) break;
        auto it = m_entries.find(key);
        m_bytes -= it->second.bytes;
        m_entries.erase(it);
    }
}

void ScaledPictures::ReleaseUnused() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.lastDrawn <= m_releasedAt) {
            m_bytes -= it->second.bytes;
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    m_releasedAt = m_frame;
}

}  // namespace meadow
