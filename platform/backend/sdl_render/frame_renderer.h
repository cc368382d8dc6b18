#pragma once
// Draws a frame of draw lists with an SDL_Renderer: render targets first, into their textures,
// then the screen lists in order into the game area. Textured quads are copies of their picture
// (quad_copy.h), everything else textured triangles (SDL_RenderGeometry); labels are rendered
// with SDL_ttf and cached.
//
// RenderChanges draws only what changed since its last call (platform/render/frame_damage.h) and
// a render target only when its picture changed: a still screen costs next to nothing, and a
// software renderer, whose output keeps its pixels, draws just the changed parts of a busy one.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/kept_layers.h"
#include "platform/backend/sdl_render/scaled_pictures.h"
#include "platform/backend/sdl_render/text_cache.h"
#include "platform/backend/sdl_render/texture_cache.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_damage.h"

namespace meadow {

// What a RenderChanges call drew, to be presented.
struct DrawnArea {
    bool whole = false;           // the whole output
    std::vector<SDL_Rect> rects;  // else these pixels of the output, from its top left; none: nothing
    bool nothing() const { return !whole && rects.empty(); }
};

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, AssetLookup assets, TtfFonts& fonts);

    // The whole frame. `gameArea`: where the screen is in the output, pixels from its top left. The
    // output outside it is cleared to black (the letterbox bars). Does not present.
    void Render(const std::vector<DrawList>& lists, const SDL_Rect& gameArea);
    // What changed since the last RenderChanges (everything, the first time and after Render or
    // Forget). `outputKeepsPixels`: the output still holds the last frame (a software renderer's
    // surface), so only the changed parts are drawn; else (a GPU's back buffer) the whole frame is,
    // when anything changed. Does not present.
    const DrawnArea& RenderChanges(std::vector<DrawList> lists, const SDL_Rect& gameArea, bool outputKeepsPixels);
    // The output lost its picture (a new window surface, an exposed window): the next
    // RenderChanges draws everything.
    void Forget() { m_damage.Forget(); }
    // Lets go of every picture, label and stretched copy (a new scene is shown): the next frame
    // loads what it draws, and draws everything.
    void ReleasePictures();

    // Commands drawn by the last Render or RenderChanges (missing pictures and empty text do not count).
    std::size_t drawnLastFrame() const { return m_drawn; }

private:
    // Every picture the lists draw that is not loaded yet, decoded side by side.
    void Preload(const std::vector<DrawList>& lists);
    void RenderTarget(const DrawList& list);
    void RenderScreen(const std::vector<DrawList>& lists, const SDL_Rect& gameArea);
    // Within `area` (game area pixels) when given, drawing only the commands whose `bounds` meet it;
    // from the command `from` on (and then without the clear).
    void RenderList(const DrawList& list, const SDL_Rect* area = nullptr, const std::vector<Rect>* bounds = nullptr,
                    std::size_t from = 0);
    // Within its camera's rectangle and `area` of it.
    bool Draw(const DrawCommand& command, Vec2 offset, const SDL_Rect& cameraRect, const SDL_Rect& area);
    SDL_Texture* TextureFor(const DrawCommand& command);

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    TextCache m_text;
    std::optional<ScaledPictures> m_scaled;  // the software renderer's
    FrameDamage m_damage;
    KeptLayers m_layers;
    SDL_Rect m_changesArea{};
    DrawnArea m_drawnArea;
    std::vector<SDL_Vertex> m_vertices;  // reused between commands
    std::size_t m_drawn = 0;
};

}  // namespace meadow
