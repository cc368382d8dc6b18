#pragma once
// Rendered labels as textures, kept for the most recently drawn (text, size, bold) up to a bound
// of entries and one of bytes: a label whose scale is animated renders at every size it passes,
// large ones a megabyte each.

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/backend/sdl_render/ttf_fonts.h"

namespace meadow {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, TtfFonts& fonts, std::size_t capacity = 256, std::size_t budgetBytes = 4u << 20);

    // White text to be tinted; nullptr for text that draws nothing.
    SDL_Texture* Get(const std::string& text, int pixelSize, bool bold);
    std::size_t size() const { return m_entries.size(); }
    std::size_t bytes() const { return m_bytes; }
    void Clear();

private:
    using Key = std::tuple<std::string, int, bool>;
    struct Entry {
        Key key;
        TexturePtr texture;
        std::size_t bytes = 0;
    };

    SDL_Renderer* m_renderer;
    TtfFonts& m_fonts;
    std::size_t m_capacity;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::list<Entry> m_entries;  // most recently used first
    std::map<Key, std::list<Entry>::iterator> m_index;
};

}  // namespace meadow
