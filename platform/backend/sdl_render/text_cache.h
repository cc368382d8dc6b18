#pragma once
// Rendered labels as textures, kept for the most recently drawn (text, size, bold) up to a bound
// of entries and one of bytes: a label whose scale is animated renders at every size it passes,
// large ones a megabyte each. Nor is one kept that has been off the screen for a second of frames:
// an animated label's sizes do not outlive it (a pulse comes back to its sizes sooner). A label drawn in this frame, or still on the screen, is never let go: a screen
// with more text than the budget renders each of its labels once, not again for every part it
// redraws.

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/backend/sdl_render/ttf_fonts.h"

namespace meadow {

class TextCache {
public:
    static constexpr std::size_t kDefaultBudget = 2u << 20;
    static constexpr std::uint64_t kUnseenFrames = 60;
    TextCache(SDL_Renderer* renderer, TtfFonts& fonts, std::size_t capacity = 256,
              std::size_t budgetBytes = kDefaultBudget);

    // A new frame begins: what the last drew may be let go from now on, and what has been off the
    // screen for kUnseenFrames goes.
    void NextFrame();

    // White text to be tinted; nullptr for text that draws nothing.
    SDL_Texture* Get(const std::string& text, int pixelSize, bool bold);
    // The label is on the screen in this frame, though perhaps not drawn again: it stays.
    void Shown(const std::string& text, int pixelSize, bool bold);
    std::size_t size() const { return m_entries.size(); }
    std::size_t bytes() const { return m_bytes; }
    void Clear();

private:
    using Key = std::tuple<std::string, int, bool>;
    void DropLeastRecent();
    struct Entry {
        Key key;
        TexturePtr texture;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    SDL_Renderer* m_renderer;
    TtfFonts& m_fonts;
    std::size_t m_capacity;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 1;
    std::list<Entry> m_entries;  // most recently used first
    std::map<Key, std::list<Entry>::iterator> m_index;
};

}  // namespace meadow
