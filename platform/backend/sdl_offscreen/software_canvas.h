#pragma once
// An offscreen picture drawn with SDL's software renderer: no window, no display, no GPU.
// The headless backend's screenshots, the renderer's tests and the render benchmark use it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl_render/frame_renderer.h"

namespace meadow {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba p, Rgba q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
};

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, AssetLookup assets, TtfFonts& fonts);

    bool ok() const { return m_renderer != nullptr; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }

    // The whole canvas is the game area.
    void Draw(const std::vector<DrawList>& lists) { Draw(lists, {0, 0, width(), height()}); }
    // Only `gameArea` (pixels from the top left) is the game; the rest is black, as in a letterboxed window.
    void Draw(const std::vector<DrawList>& lists, const SDL_Rect& gameArea);
    // Only what changed since the last DrawChanges, over the picture the canvas kept, as the
    // window's software renderer draws (FrameRenderer::RenderChanges).
    const DrawnArea& DrawChanges(std::vector<DrawList> lists);
    std::size_t drawnLastFrame() const { return m_frame ? m_frame->drawnLastFrame() : 0; }
    // Pixels from the top left.
    Rgba Pixel(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;
    // `area` (pixels from the top left) as PNG bytes.
    std::optional<std::string> PngOf(const SDL_Rect& area) const;

private:
    SurfacePtr m_surface;
    RendererPtr m_renderer;
    std::unique_ptr<FrameRenderer> m_frame;
};

}  // namespace meadow
