/*
 * Finds a label through a map of places in a list, and renders it on a miss. Each use moves the
 * entry to the front and stamps it with the current frame, so stamps never rise towards the back
 * and eviction need only look there. Get trims to the bounds after adding; NextFrame drops by age.
 */
#include "platform/backend/sdl_render/text_cache.h"

#include "platform/backend/sdl_render/texture_cache.h"

namespace meadow {

TextCache::TextCache(SDL_Renderer* renderer, TtfFonts& fonts, std::size_t capacity, std::size_t budgetBytes)
    : m_renderer(renderer), m_fonts(fonts), m_capacity(capacity < 1 ? 1 : capacity), m_budget(budgetBytes) {}

void TextCache::Clear() {
    m_index.clear();
    m_entries.clear();
    m_bytes = 0;
}

void TextCache::Shown(const std::string& text, int pixelSize, bool bold) {
    if (auto it = m_index.find(Key{text, pixelSize, bold}); it != m_index.end()) {
        // Splicing relinks the node in place, so the iterator held in the index stays valid.
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        it->second->lastDrawn = m_frame;
    }
}

SDL_Texture* TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    Key key{text, pixelSize, bold};
    if (auto it = m_index.find(key); it != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        it->second->lastDrawn = m_frame;
        return it->second->texture.get();
    }
    TexturePtr texture;
    std::size_t bytes = 0;
    if (SurfacePtr surface = m_fonts.Render(text, pixelSize, bold)) {
        texture = PictureTexture(m_renderer, surface->w, surface->h, surface->pixels, surface->pitch);
        if (texture) PrepareTexture(texture.get());
        if (texture) bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    }
    // A null texture is kept too, at no bytes, so text that draws nothing is not rendered again.
    m_entries.push_front({key, std::move(texture), bytes, m_frame});
    m_index.emplace(std::move(key), m_entries.begin());
    m_bytes += bytes;
    // The least recently drawn go, never one drawn in this frame (the one just made among them).
    while (m_entries.back().lastDrawn < m_frame && (m_entries.size() > m_capacity || m_bytes > m_budget))
        DropLeastRecent();
    return m_entries.front().texture.get();
}

// A label last drawn in frame 10 stays through frame 70 and goes as 71 begins.
void TextCache::NextFrame() {
    ++m_frame;
    while (!m_entries.empty() && m_entries.back().lastDrawn + kUnseenFrames < m_frame) DropLeastRecent();
}

void TextCache::DropLeastRecent() {
    m_bytes -= m_entries.back().bytes;
    // Needs the entry's own key, so it comes before the pop.
    m_index.erase(m_entries.back().key);
    m_entries.pop_back();
}

}  // namespace meadow
