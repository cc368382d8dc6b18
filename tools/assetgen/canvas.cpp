/*
 * Wraps a cairo image surface and provides the drawing and saving steps that art code builds on.
 * Path helpers only add to the context's current path; the caller fills or strokes it. SoftShadow
 * renders a path into a separate mask, blurs that and paints it back, and CandyFill stacks a
 * shadow, lip, body, gloss and rim by running the same path function repeatedly. SavePng converts
 * the finished pixels and writes them through libpng.
 */
#include "tools/assetgen/canvas.h"

#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace meadow::assetgen {

Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
    // Cairo reports failure through an error surface, not a null pointer, so checking the status
    // after both members are set is enough.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a canvas");
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

// Works in three passes: look for any transparency, convert the pixels into a packed buffer, then
// write the rows. The flush comes first because cairo may still have drawing pending that is not
// yet in the memory read here.
void Canvas::SavePng(const std::filesystem::path& file) const {
    cairo_surface_flush(m_surface);
    // Cairo keeps premultiplied native-endian ARGB; a PNG holds straight RGBA, or RGB when opaque.
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    bool opaque = true;
    // Both loops stop at the first pixel that is not fully opaque, since one is enough to need an
    // alpha channel.
    for (int y = 0; y < m_height && opaque; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < m_width && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
    }
    const int channels = opaque ? 3 : 4;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(m_width) * m_height * channels);
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        unsigned char* out = pixels.data() + static_cast<std::size_t>(y) * m_width * channels;
        for (int x = 0; x < m_width; ++x, out += channels) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // Undoes the premultiplication with rounding: c = 64 at a = 128 gives (16320 + 64) /
            // 128 = 128. Premultiplied channels never exceed alpha, so the result stays within
            // 255, and a = 0 yields 0 instead of dividing by zero.
            auto straight = [a](unsigned c) { return static_cast<unsigned char>(a ? (c * 255 + a / 2) / a : 0); };
            out[0] = straight((p >> 16) & 0xff);
            out[1] = straight((p >> 8) & 0xff);
            out[2] = straight(p & 0xff);
            if (!opaque) out[3] = static_cast<unsigned char>(a);
        }
    }
    // Rows as they are, unfiltered: for this art (flat colours, soft gradients) smaller than
    // libpng's own choice of filters, and decoded in about half the time, which the game spends on
    // every screen it opens.
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this point, where setjmp then returns nonzero.
    // Objects with destructors, such as the pixel buffer, must be created before it, because a
    // jump over their destruction is undefined.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(m_width), static_cast<png_uint_32>(m_height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < m_height; ++y) png_write_row(png, pixels.data() + static_cast<std::size_t>(y) * m_width * channels);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may show up only here.
    if (std::fclose(out) != 0) throw std::runtime_error("cannot write " + file.string());
}

void SetColour(cairo_t* cr, Colour colour, double alpha) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha); }

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side: a 100 x 40 box asked for 30 gets 20 and becomes
    // a pill. Cairo joins the four arcs with the straight edges by itself.
    const double r = std::min({radius, w / 2, h / 2});
    const double quarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -quarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, quarter);
    cairo_arc(cr, x + r, y + h - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

// Alternates outer and inner corners, 180 / points degrees apart, so five points give ten corners
// every 36 degrees. The first is an outer one at turnDegrees; y grows downwards, so -90 points it
// up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDegrees) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        const double angle = (turnDegrees + 180.0 * i / points) * std::numbers::pi / 180.0;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

// For three sides turned by -90 the corners fall at -90, 30 and 150 degrees, a triangle standing
// on its base.
void RegularPolygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double turnDegrees) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        const double angle = (turnDegrees + 360.0 * i / sides) * std::numbers::pi / 180.0;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

namespace {

// Three box blurs in each direction approximate a gaussian blur of the alpha mask.
void BoxBlur(std::vector<float>& values, int width, int height, int radius) {
    if (radius < 1) return;
    std::vector<float> line;
    auto pass = [&](int count, int length, auto at) {
        line.resize(static_cast<std::size_t>(length));
        for (int c = 0; c < count; ++c) {
            // Works from a copy, because the results overwrite the samples the window still has to
            // read.
            for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(c, i);
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
            for (int i = 0; i < length; ++i) {
                at(c, i) = sum / static_cast<float>(2 * radius + 1);
                const int out = std::clamp(i - radius, 0, length - 1);
                const int in = std::clamp(i + radius + 1, 0, length - 1);
                sum += line[static_cast<std::size_t>(in)] - line[static_cast<std::size_t>(out)];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(height, width, [&](int y, int x) -> float& { return values[static_cast<std::size_t>(y * width + x)]; });
        pass(width, height, [&](int x, int y) -> float& { return values[static_cast<std::size_t>(y * width + x)]; });
    }
}

}  // namespace

// The path runs on a fresh context moved only by (dx, dy), so a transform set on the canvas does
// not reach the shadow. Coordinates here are plain canvas pixels.
void SoftShadow(const Canvas& canvas, const PathFn& path, double dx, double dy, double blur, double alpha) {
    const int w = canvas.width(), h = canvas.height();
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_translate(mc, dx, dy);
    path(mc);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);
    cairo_surface_flush(mask);

    unsigned char* data = cairo_image_surface_get_data(mask);
    // Cairo may pad rows, so the mask is stepped by its stride while the float buffer is packed
    // tightly.
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<float> values(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) values[static_cast<std::size_t>(y * w + x)] = data[y * stride + x];
    // A blur of 8 gives a box radius of 4, and three rounds spread the edge by up to 12 pixels.
    // Values under 1 round to radius 0 and leave the edge sharp.
    BoxBlur(values, w, h, static_cast<int>(std::lround(blur / 2)));
    // The clamp catches rounding drift in the running float sums, which could otherwise leave the
    // range of a byte.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] = static_cast<unsigned char>(std::clamp(values[static_cast<std::size_t>(y * w + x)], 0.f, 255.f));
    // Tells cairo that the bytes were changed behind its back, so it does not use stale contents.
    cairo_surface_mark_dirty(mask);

    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // The mask already matches the canvas pixel for pixel, so any transform in force must be
    // lifted while it is painted.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0.12, 0.10, 0.25, alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// The path function runs three times, and a fourth when there is an outline, so it must add the
// same shape on every call. On a canvas 100 high the default lip is 4, and the shadow drops 6 with
// a blur of 8.
void CandyFill(const Canvas& canvas, const PathFn& path, Colour colour, const CandyStyle& style) {
    cairo_t* cr = canvas.cr();
    const double lip = style.lip * canvas.height();
    SoftShadow(canvas, path, 0, lip + canvas.height() * 0.02, canvas.height() * 0.06 + 2, style.shadowAlpha);

    cairo_save(cr);
    cairo_translate(cr, 0, lip);
    path(cr);
    SetColour(cr, colour.Darker(0.25));
    cairo_fill(cr);
    cairo_restore(cr);

    double x1, y1, x2, y2;
    path(cr);
    // The gradient is fitted to the shape's own extents, so it shows its full range even when the
    // shape fills little of the canvas.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y1, 0, y2);
    cairo_pattern_add_color_stop_rgb(body, 0, colour.Lighter(0.18).r, colour.Lighter(0.18).g, colour.Lighter(0.18).b);
    cairo_pattern_add_color_stop_rgb(body, 1, colour.Darker(0.06).r, colour.Darker(0.06).g, colour.Darker(0.06).b);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    if (style.gloss > 0) {
        cairo_save(cr);
        // Uses the path kept by the fill above, so the highlight cannot spill outside shapes that
        // are not rectangles.
        cairo_clip(cr);
        const double inset = (x2 - x1) * 0.07;
        const double glossH = (y2 - y1) * 0.46;
        RoundedRectPath(cr, x1 + inset, y1 + inset * 0.6, (x2 - x1) - 2 * inset, glossH, glossH / 2);
        cairo_pattern_t* shine = cairo_pattern_create_linear(0, y1, 0, y1 + glossH);
        cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, style.gloss);
        cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.02);
        cairo_set_source(cr, shine);
        cairo_fill(cr);
        cairo_pattern_destroy(shine);
        cairo_restore(cr);
    }
    // Without gloss no clip has consumed the body's path, and the outline would be added on top of
    // it.
    cairo_new_path(cr);
    if (style.outline) {
        path(cr);
        SetColour(cr, colour.Darker(0.38), 0.9);
        // The 1.5 minimum applies to canvases less than about 68 high, keeping the rim visible on
        // small sprites.
        cairo_set_line_width(cr, std::max(1.5, canvas.height() * 0.022));
        cairo_stroke(cr);
    }
}

void CentredText(cairo_t* cr, std::string_view text, double cx, double cy, double size, Colour fill, bool bold,
                 double outlineWidth, Colour outline) {
    // The copy supplies the terminating null that cairo needs and a string_view does not promise.
    const std::string value(text);
    cairo_save(cr);
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, value.c_str(), &extents);
    // Centres the inked box, not the advance width or baseline. With width 40, bearing 2 and cx =
    // 100, the pen starts at 78 and the ink covers 80 to 120. Strings with different tall or
    // hanging letters therefore get different baselines at the same cy.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, value.c_str());
    if (outlineWidth > 0) {
        SetColour(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The fill that follows covers the inner half of this stroke, so a width of 4 shows as
        // about 2 outside the letters.
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace meadow::assetgen
