#pragma once
// Simple bold symbols (arrows, play, pause, house, speaker...) drawn in white on round buttons.

#include <cairo.h>

#include <string>
#include <vector>

namespace meadow::assetgen {

// Draws the named glyph filled, centred on (cx, cy), fitting a circle of the given radius.
// Throws std::invalid_argument for an unknown name.
void DrawGlyph(cairo_t* cr, const std::string& name, double cx, double cy, double radius);

std::vector<std::string> GlyphNames();

}  // namespace meadow::assetgen
