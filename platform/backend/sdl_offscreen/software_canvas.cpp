/*
 * Draws lists into a surface in memory through a software renderer bound to it, then reads that
 * surface back as single pixels or PNG bytes. If the surface or renderer cannot be made, the frame
 * renderer stays null and the drawing calls do nothing.
 */
#include "platform/backend/sdl_offscreen/software_canvas.h"

#include <string>

#include "platform/backend/sdl_offscreen/png_image.h"
#include "platform/io/log.h"

namespace meadow {

SoftwareCanvas::SoftwareCanvas(int width, int height, AssetLookup assets, TtfFonts& fonts)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (m_surface) m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer) {
        log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
        return;
    }
    // The lambda holds a bare pointer; m_surface is declared first, so it is destroyed after the
    // frame renderer.
    m_frame = std::make_unique<FrameRenderer>(m_renderer.get(), std::move(assets), fonts,
                                              [surface = m_surface.get()] { return surface; });
}

void SoftwareCanvas::Draw(const std::vector<DrawList>& lists, const SDL_Rect& gameArea) {
    if (!m_frame) return;
    m_frame->Render(lists, gameArea);
    SDL_RenderPresent(m_renderer.get());
}

const DrawnArea& SoftwareCanvas::DrawChanges(std::vector<DrawList> lists) {
    static const DrawnArea kNothing;
    if (!m_frame) return kNothing;
    // The result refers to the frame renderer's own member, which its next RenderChanges
    // overwrites.
    const DrawnArea& drawn = m_frame->RenderChanges(std::move(lists), {0, 0, width(), height()}, true);
    // SDL queues its drawing; without the flush the surface could still hold old pixels when read.
    SDL_RenderFlush(m_renderer.get());
    return drawn;
}

Rgba SoftwareCanvas::Pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {};
    // The pitch counts bytes, so the row is found before the pointer becomes one to 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Rgba out;
    SDL_GetRGBA(pixel, m_surface->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file) const {
    return m_surface && meadow::SavePng(m_surface.get(), file);
}

std::optional<std::string> SoftwareCanvas::PngOf(const SDL_Rect& area) const { return EncodePng(m_surface.get(), area); }

}  // namespace meadow
