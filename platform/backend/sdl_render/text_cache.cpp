#include "platform/backend/sdl_render/text_cache.h"

#include "platform/backend/sdl_render/texture_cache.h"

namespace meadow {

TextCache::TextCache(SDL_Renderer* renderer, TtfFonts& fonts, std::size_t capacity)
    : m_renderer(renderer), m_fonts(fonts), m_capacity(capacity < 1 ? 1 : capacity) {}

void TextCache::Clear() {
    m_index.clear();
    m_entries.clear();
}

SDL_Texture* TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    Key key{text, pixelSize, bold};
    if (auto it = m_index.find(key); it != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return it->second->texture.get();
    }
    TexturePtr texture;
    if (SurfacePtr surface = m_fonts.Render(text, pixelSize, bold)) {
        texture = PictureTexture(m_renderer, surface->w, surface->h, surface->pixels, surface->pitch);
        if (texture) PrepareTexture(texture.get());
    }
    m_entries.push_front({key, std::move(texture)});
    m_index.emplace(std::move(key), m_entries.begin());
    if (m_entries.size() > m_capacity) {
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
    return m_entries.front().texture.get();
}

}  // namespace meadow
