#pragma once
// Draws a frame of draw lists with an SDL_Renderer: render targets first, into their textures,
// then the screen lists in order into the game area. Textured quads are copies of their picture
// (quad_copy.h), meshes of one colour runs of pixels (span_fill.h), everything else triangles
// (SDL_RenderGeometry); labels are rendered with SDL_ttf and cached.
//
// RenderChanges draws only what changed since its last call (platform/render/frame_damage.h) and
// a render target only when its picture changed: a still screen costs next to nothing, and a
// software renderer, whose output keeps its pixels, draws just the changed parts of a busy one.
// What an opaque picture over all of a part hides (a backdrop over a clear, a second camera's
// over the first's) is not drawn at all.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/backend/sdl_render/asset_lookup.h"
#include "platform/backend/sdl_render/kept_layers.h"
#include "platform/backend/sdl_render/scaled_pictures.h"
#include "platform/backend/sdl_render/text_cache.h"
#include "platform/backend/sdl_render/tint.h"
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

// Where drawing a part of the screen starts: a list, its command, and whether the list's clear is
// drawn.
struct DrawStart {
    std::size_t list = 0;
    std::size_t command = 0;
    bool clear = true;
};

class FrameRenderer {
public:
    // `screen`, with a software renderer: the surface it draws the screen into (the window's, or
    // the canvas's), whose pixels its own pictures are copied, stretched and turned straight onto.
    using ScreenSurface = std::function<SDL_Surface*()>;
    FrameRenderer(SDL_Renderer* renderer, AssetLookup assets, TtfFonts& fonts, ScreenSurface screen = {});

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
    // Of those, pictures drawn straight onto the screen's pixels (big turned ones, and ones at a
    // size not drawn at before).
    std::size_t drawnStraightLastFrame() const { return m_drawnStraight; }

private:
    // The pictures and labels the lists show stay in their caches this frame, drawn again or not.
    void KeepShown(const std::vector<DrawList>& lists);
    // Every picture the lists draw that is not loaded yet, decoded side by side.
    void Preload(const std::vector<DrawList>& lists);
    void RenderTarget(const DrawList& list);
    void RenderScreen(const std::vector<DrawList>& lists, const SDL_Rect& gameArea);
    // The last command of the screen lists that covers all of `area` (game area pixels) opaquely,
    // or a list's opaque clear: what comes before it would be drawn over. Only the commands whose
    // `bounds` meet `area` are looked at, when given.
    DrawStart FirstShown(const std::vector<DrawList>& lists, const SDL_Rect& area,
                     const std::vector<std::vector<Rect>>* bounds);
    // Within `area` (game area pixels) when given, drawing only the commands whose `bounds` meet
    // it, from `from` (its list is not looked at; without the clear unless `from.clear`).
    void RenderList(const DrawList& list, const SDL_Rect* area = nullptr, const std::vector<Rect>* bounds = nullptr,
                    DrawStart from = DrawStart{});
    // Within its camera's rectangle and `area` of it.
    bool Draw(const DrawCommand& command, Vec2 offset, const SDL_Rect& cameraRect, const SDL_Rect& area);
    SDL_Texture* TextureFor(const DrawCommand& command);
    // The screen surface's pixels with the game area as viewport, from now until DrawnOnScreen,
    // when it can be drawn into straight (32 bits a pixel, blue first, no lock needed).
    void DrawingOnScreen(const SDL_Rect& gameArea);
    void DrawnOnScreen();

    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    TextCache m_text;
    std::optional<ScaledPictures> m_scaled;  // the software renderer's
    std::optional<TintScratch> m_tint;       // so is this
    ScreenSurface m_screen;                  // and this
    std::optional<ScreenPixels> m_onScreen;  // while the screen lists are drawn
    FrameDamage m_damage;
    KeptLayers m_layers;
    SDL_Rect m_changesArea{};
    DrawnArea m_drawnArea;
    std::vector<SDL_Vertex> m_vertices;  // reused between commands
    std::vector<SDL_Rect> m_spans;       // so are these
    std::vector<std::uint32_t> m_row;    // and this
    std::size_t m_drawn = 0;
    std::size_t m_drawnStraight = 0;
    std::size_t m_straightFrom = 0;  // the scaled pictures' count when the screen lists began
};

}  // namespace meadow
