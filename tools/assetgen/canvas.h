#pragma once
// A cairo image surface with the few drawing helpers every piece of art shares: rounded paths,
// soft shadows, glossy "candy" fills and Andika text.

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "tools/assetgen/colour.h"

namespace meadow::assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void SavePng(const std::filesystem::path& file) const;  // throws on failure

private:
    int m_width, m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

// Builds a path on the context; it does not fill or stroke.
using PathFn = std::function<void(cairo_t*)>;

void SetColour(cairo_t* cr, Colour colour, double alpha = 1.0);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDegrees = -90);
void RegularPolygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double turnDegrees);

// A blurred, offset silhouette of `path` under what is drawn next.
void SoftShadow(const Canvas& canvas, const PathFn& path, double dx, double dy, double blur, double alpha);

// The house style for a solid object: shadow, darker lip below, gradient body, top gloss, rim.
struct CandyStyle {
    double lip = 0.04;        // height of the darker lower edge, as a share of the canvas height
    double shadowAlpha = 0.28;
    double gloss = 0.45;      // strength of the white highlight on the upper half
    bool outline = true;
};
void CandyFill(const Canvas& canvas, const PathFn& path, Colour colour, const CandyStyle& style = {});

// Text centred on (cx, cy) in Andika, optionally with a contrasting outline.
void CentredText(cairo_t* cr, std::string_view text, double cx, double cy, double size, Colour fill,
                 bool bold = true, double outlineWidth = 0, Colour outline = palette::kInk);

}  // namespace meadow::assetgen
