#pragma once
// Pictures kept at the size they are drawn, for SDL's software renderer. It copies a picture at
// its own size fast and exactly however the copy is clipped; a scaled copy it stretches again on
// every draw, and clipped it samples differently from unclipped (a drawing of the changed parts
// would show seams). So a picture drawn at another size is stretched once, into a texture of that
// size, which is then copied as it is. The least recently drawn go first beyond a budget of bytes.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/backend/sdl_render/sdl_ptr.h"
#include "platform/render/draw_list.h"

namespace meadow {

// Which picture: what a draw command names, and the version of a picture that changes (a render
// target's, drawn again).
struct PictureKey {
    DrawSource source = DrawSource::Sprite;
    const std::string* name = nullptr;
    TextStyle textStyle;
    std::uint64_t version = 0;
};

class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer, std::size_t budgetBytes = 8u << 20);

    // `piece` of `texture` (the picture `key` names) stretched to width x height; nullptr when it
    // cannot be made. The texture keeps the source's blend mode; its colour and alpha are the caller's.
    SDL_Texture* Get(const PictureKey& key, SDL_Texture* texture, const SDL_Rect& piece, int width, int height);
    // Lets go of the least recently drawn beyond the budget.
    void EndFrame();
    // Lets go of every picture not drawn since the last call.
    void ReleaseUnused();
    std::size_t bytes() const { return m_bytes; }

private:
    using Key = std::tuple<int, std::string, int, bool, int, int, int, int, int, int>;
    struct Entry {
        TexturePtr texture;
        std::uint64_t version = 0;
        std::uint64_t lastDrawn = 0;
        std::size_t bytes = 0;
    };

    SDL_Renderer* m_renderer;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 1;
    std::uint64_t m_releasedAt = 0;
    std::map<Key, Entry> m_entries;
};

}  // namespace meadow
