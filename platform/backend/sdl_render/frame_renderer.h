#pragma once
// Draws a frame of draw lists with an SDL_Renderer: render targets first, into their textures,
// then the screen lists in order into the game area. Everything is textured triangles
// (SDL_RenderGeometry); labels are rendered with SDL_ttf and cached.

#include <cstddef>
#include <vector>

#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/text_cache.h"
#include "platform/backend/sdl_render/texture_cache.h"
#include "platform/render/draw_list.h"

namespace meadow {

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, AssetLookup assets, TtfFonts& fonts);

    // `gameArea`: where the screen is in the output, pixels from its top left. The output outside
    // it is cleared to black (the letterbox bars). Does not present.
    void Render(const std::vector<DrawList>& lists, const SDL_Rect& gameArea);

    // Commands drawn by the last Render (missing pictures and empty text do not count).
    std::size_t drawnLastFrame() const { return m_drawn; }

private:
    void RenderList(const DrawList& list);
    bool Draw(const DrawCommand& command, Vec2 offset, const SDL_Rect& cameraRect);
    SDL_Texture* TextureFor(const DrawCommand& command);

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    TextCache m_text;
    std::vector<SDL_Vertex> m_vertices;  // reused between commands
    std::size_t m_drawn = 0;
};

}  // namespace meadow
