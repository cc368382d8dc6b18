/*
 * Draws the world's current frame on a software canvas and encodes the asked area, turning its
 * upward y into rows counted from the top. The fonts and canvas are kept for later captures.
 */
#include "platform/backend/sdl_offscreen/software_screen_capture.h"

#include <cmath>

#include "platform/backend/sdl_offscreen/software_canvas.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/core/world.h"
#include "platform/render/draw_collector.h"

namespace meadow {

SoftwareScreenCapture::SoftwareScreenCapture(AssetLookup assets) : m_assets(std::move(assets)) {}

// Defined here because the unique_ptr members need the complete types to delete them.
SoftwareScreenCapture::~SoftwareScreenCapture() = default;

std::optional<std::string> SoftwareScreenCapture::CapturePng(World& world, Rect area) {
    const int width = static_cast<int>(std::lround(world.screenSize().x));
    const int height = static_cast<int>(std::lround(world.screenSize().y));
    if (!m_fonts) m_fonts = std::make_unique<TtfFonts>(FindAndika(m_assets.fontFolder));
    if (!m_canvas || m_canvas->width() != width || m_canvas->height() != height)
        m_canvas = std::make_unique<SoftwareCanvas>(width, height, m_assets, *m_fonts);
    if (!m_canvas->ok()) return std::nullopt;
    m_canvas->Draw(BuildFrame(world));
    // Whole pixels inside the area; the canvas counts rows from the top.
    const int left = static_cast<int>(std::ceil(area.x - 1e-3f));
    // Edges round inwards: x 10.4 and width 5.2 give columns 11 to 14. The small tolerance keeps
    // column 10 for x 10.0004.
    const int right = static_cast<int>(std::floor(area.x + area.width + 1e-3f));
    const int bottom = static_cast<int>(std::ceil(area.y - 1e-3f));
    const int top = static_cast<int>(std::floor(area.y + area.height + 1e-3f));
    if (right <= left || top <= bottom) return std::nullopt;
    // On a 600 high screen, top 500 and bottom 450 give 50 rows from row 100.
    return m_canvas->PngOf({left, height - top, right - left, top - bottom});
}

}  // namespace meadow
