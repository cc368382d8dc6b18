/*
 * Draws button symbols with cairo from a table that maps each name to a small drawing function.
 * DrawGlyph finds the function, moves and scales the context so that the unit box lands on the
 * wanted circle, and runs it. The functions build on shared helpers: some, such as Triangle, only
 * add to the path, while others, such as Stroke and Arrow, paint and leave the path empty. They
 * paint with the caller's colour, so none of them sets one.
 */
#include "tools/assetgen/glyphs.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "tools/assetgen/canvas.h"

namespace meadow::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Every glyph is drawn in a box from -1 to 1, y down; strokes use round caps.
using GlyphFn = std::function<void(cairo_t*)>;

// Paints the pending path and clears it, so the next part starts afresh. Widths are in glyph
// units, and the round caps carry a line half its width past its ends.
void Stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Adds a right-pointing triangle to the path without painting it, so several can share one fill.
// With the tail 0.55 of the size to the left and the tip a full size to the right, its centre of
// mass falls almost on x.
void Triangle(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x - size * 0.55, y - size);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x - size * 0.55, y + size);
    cairo_close_path(cr);
}

// The direction is in radians from pointing right; with y down, kPi / 2 points down. The shaft
// stops at 0.6, short of the head's corner at 0.7, so its round end stays hidden under the head.
void Arrow(cairo_t* cr, double direction) {
    cairo_save(cr);
    cairo_rotate(cr, direction);
    cairo_move_to(cr, -0.75, 0);
    cairo_line_to(cr, 0.6, 0);
    Stroke(cr, 0.34);
    cairo_move_to(cr, 0.05, -0.6);
    cairo_line_to(cr, 0.7, 0);
    cairo_line_to(cr, 0.05, 0.6);
    Stroke(cr, 0.34);
    cairo_restore(cr);
}

// Draws clockwise from start to end, since angles grow that way with y down. For "replay" the
// sweep is 1.65 pi, about 297 degrees, which leaves a gap of 63 degrees for the head.
void CircularArrow(cairo_t* cr, double start, double end, double radius) {
    // cairo_arc first draws a line from the current point, if there is one, to the start of the
    // arc; a new sub-path prevents that.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, radius, start, end);
    Stroke(cr, 0.28);
    const double hx = radius * std::cos(end), hy = radius * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);  // direction of travel at the end
    const double nx = std::cos(end), ny = std::sin(end);
    // The tip lies 0.42 ahead of the arc's end along its tangent, and the base runs 0.32 to each
    // side along the radius, so the head is 0.64 wide against a line of 0.28.
    cairo_move_to(cr, hx + tx * 0.42, hy + ty * 0.42);
    cairo_line_to(cr, hx + nx * 0.32, hy + ny * 0.32);
    cairo_line_to(cr, hx - nx * 0.32, hy - ny * 0.32);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A curved arrow turning back to the left; mirrored, it goes forward again.
void UndoArrow(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // Runs anticlockwise from the bottom, past the right and the top, to the upper left, 225
    // degrees in all. It ends near (-0.29, -0.24); the head's corners below are fixed numbers
    // chosen for that spot, so they must move whenever the arc does.
    cairo_arc_negative(cr, 0.1, 0.15, 0.55, 0.5 * kPi, -0.75 * kPi);
    Stroke(cr, 0.28);
    cairo_move_to(cr, -0.85, -0.55);
    cairo_line_to(cr, -0.2, -0.75);
    cairo_line_to(cr, -0.55, -0.05);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Stays left of x = 0, which leaves the right half free for the sound waves or the cross.
void Speaker(cairo_t* cr) {
    cairo_move_to(cr, -0.85, -0.3);
    cairo_line_to(cr, -0.45, -0.3);
    cairo_line_to(cr, 0.0, -0.7);
    cairo_line_to(cr, 0.0, 0.7);
    cairo_line_to(cr, -0.45, 0.3);
    cairo_line_to(cr, -0.85, 0.3);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Each arm reaches size plus half the width from the centre along both axes: 0.5 + 0.17 = 0.67 for
// "close".
void Cross(cairo_t* cr, double x, double y, double size, double width) {
    cairo_move_to(cr, x - size, y - size);
    cairo_line_to(cr, x + size, y + size);
    cairo_move_to(cr, x + size, y - size);
    cairo_line_to(cr, x - size, y + size);
    Stroke(cr, width);
}

void Note(cairo_t* cr) {
    cairo_arc(cr, -0.3, 0.5, 0.28, 0, 2 * kPi);
    cairo_fill(cr);
    // The stem stands just inside the right edge of the note's head, at -0.3 + 0.28 = -0.02, so
    // the two join without a gap.
    cairo_move_to(cr, -0.04, 0.5);
    cairo_line_to(cr, -0.04, -0.7);
    cairo_line_to(cr, 0.55, -0.45);
    Stroke(cr, 0.2);
}

// Takes the colour the caller has set, so a glyph can be drawn as its own shadow too.
void Text(cairo_t* cr, const char* text, double size) {
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Centres the ink rather than the advance width. With a width of 0.8 and a bearing of 0.1 the
    // pen starts at -0.5 and the ink runs from -0.4 to 0.4. The vertical bearing is negative above
    // the baseline, so subtracting it moves the baseline down.
    cairo_move_to(cr, -extents.width / 2 - extents.x_bearing, -extents.height / 2 - extents.y_bearing);
    cairo_show_text(cr, text);
}

// Built on the first call and shared afterwards. An entry added here is at once known to both
// DrawGlyph and GlyphNames.
const std::map<std::string, GlyphFn>& Glyphs() {
    static const std::map<std::string, GlyphFn> glyphs = {
        {"back", [](cairo_t* cr) { Arrow(cr, kPi); }},
        {"left", [](cairo_t* cr) { Arrow(cr, kPi); }},
        {"right", [](cairo_t* cr) { Arrow(cr, 0); }},
        {"down", [](cairo_t* cr) { Arrow(cr, kPi / 2); }},
        {"play", [](cairo_t* cr) { Triangle(cr, 0.12, 0, 0.72); cairo_fill(cr); }},
        {"next", [](cairo_t* cr) {
             // The first triangle's tip, at 0.25, reaches past the second one's tail at about
             // 0.12. Both run the same way round, so a single fill keeps the overlap solid.
             Triangle(cr, -0.3, 0, 0.55);
             Triangle(cr, 0.42, 0, 0.55);
             cairo_fill(cr);
         }},
        {"pause", [](cairo_t* cr) {
             RoundedRectPath(cr, -0.55, -0.65, 0.36, 1.3, 0.1);
             RoundedRectPath(cr, 0.19, -0.65, 0.36, 1.3, 0.1);
             cairo_fill(cr);
         }},
        {"replay", [](cairo_t* cr) { CircularArrow(cr, -0.35 * kPi, 1.3 * kPi, 0.58); }},
        {"undo", [](cairo_t* cr) { UndoArrow(cr); }},
        {"redo", [](cairo_t* cr) {
             // The mirroring lasts until DrawGlyph restores the context.
             cairo_scale(cr, -1, 1);
             UndoArrow(cr);
         }},
        {"save", [](cairo_t* cr) {
             // An arrow down into a tray.
             cairo_move_to(cr, 0, -0.8);
             // The shaft's round end reaches 0.24, short of the head's tip at 0.32, so the tip
             // stays sharp.
             cairo_line_to(cr, 0, 0.1);
             Stroke(cr, 0.28);
             cairo_move_to(cr, -0.42, -0.2);
             cairo_line_to(cr, 0, 0.32);
             cairo_line_to(cr, 0.42, -0.2);
             cairo_close_path(cr);
             cairo_fill(cr);
             cairo_move_to(cr, -0.75, 0.25);
             cairo_line_to(cr, -0.75, 0.72);
             cairo_line_to(cr, 0.75, 0.72);
             // The tray's path is left open, so no line is drawn across its top where the arrow
             // comes in.
             cairo_line_to(cr, 0.75, 0.25);
             Stroke(cr, 0.22);
         }},
        {"loop", [](cairo_t* cr) {
             // Two arcs of 126 degrees, half a turn apart. The gaps of 54 degrees between them
             // hold the arrowheads.
             CircularArrow(cr, 0.15 * kPi, 0.85 * kPi, 0.6);
             CircularArrow(cr, 1.15 * kPi, 1.85 * kPi, 0.6);
         }},
        {"home", [](cairo_t* cr) {
             cairo_move_to(cr, 0, -0.8);
             cairo_line_to(cr, 0.85, 0.0);
             cairo_line_to(cr, 0.58, 0.0);
             cairo_line_to(cr, 0.58, 0.75);
             // The doorway is a notch in the outline itself, so what lies behind the glyph shows
             // through without a second path.
             cairo_line_to(cr, 0.15, 0.75);
             cairo_line_to(cr, 0.15, 0.3);
             cairo_line_to(cr, -0.15, 0.3);
             cairo_line_to(cr, -0.15, 0.75);
             cairo_line_to(cr, -0.58, 0.75);
             cairo_line_to(cr, -0.58, 0.0);
             cairo_line_to(cr, -0.85, 0.0);
             cairo_close_path(cr);
             cairo_fill(cr);
         }},
        {"close", [](cairo_t* cr) { Cross(cr, 0, 0, 0.5, 0.34); }},
        {"tick", [](cairo_t* cr) {
             cairo_move_to(cr, -0.6, 0.0);
             cairo_line_to(cr, -0.15, 0.48);
             cairo_line_to(cr, 0.65, -0.5);
             Stroke(cr, 0.32);
         }},
        {"sound_on", [](cairo_t* cr) {
             Speaker(cr);
             for (double r : {0.4, 0.72}) {
                 cairo_new_sub_path(cr);
                 // The waves spread about 50 degrees above and below the axis, from a centre just
                 // right of the speaker's edge.
                 cairo_arc(cr, 0.05, 0, r, -0.28 * kPi, 0.28 * kPi);
                 Stroke(cr, 0.16);
             }
         }},
        {"sound_off", [](cairo_t* cr) {
             Speaker(cr);
             Cross(cr, 0.5, 0, 0.26, 0.16);
         }},
        {"listen", [](cairo_t* cr) {
             // Headphones: a band over the top and a cup on each side.
             cairo_new_sub_path(cr);
             // From pi to 2 pi the arc passes over the top. Its ends, at x = -0.68 and 0.68 and y
             // = 0.12, fall inside the cups, which span 0.51 to 0.89 on each side.
             cairo_arc(cr, 0, 0.12, 0.68, kPi, 2 * kPi);
             Stroke(cr, 0.17);
             for (double side : {-1.0, 1.0}) RoundedRectPath(cr, side * 0.7 - 0.19, 0.0, 0.38, 0.68, 0.16);
             cairo_fill(cr);
         }},
        {"music_on", [](cairo_t* cr) { Note(cr); }},
        {"music_off", [](cairo_t* cr) {
             Note(cr);
             cairo_move_to(cr, -0.8, -0.8);
             cairo_line_to(cr, 0.8, 0.8);
             Stroke(cr, 0.16);
         }},
        {"settings", [](cairo_t* cr) {
             StarPath(cr, 0, 0, 0.85, 0.62, 8, -90);
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0, 0, 0.3, 0, 2 * kPi);
             // The middle lies inside both outlines, an even count, so it stays open whichever way
             // the two paths run.
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_fill(cr);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         }},
        {"help", [](cairo_t* cr) { Text(cr, "?", 1.7); }},
        {"info", [](cairo_t* cr) { Text(cr, "i", 1.6); }},
        {"more", [](cairo_t* cr) {
             for (int y = 0; y < 2; ++y)
                 for (int x = 0; x < 2; ++x) RoundedRectPath(cr, -0.65 + x * 0.75, -0.65 + y * 0.75, 0.55, 0.55, 0.12);
             cairo_fill(cr);
         }},
        {"lock", [](cairo_t* cr) {
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0, -0.25, 0.38, kPi, 2 * kPi);
             // Continues from the arc's right end to make that leg; the left leg needs a sub-path
             // of its own. Both end at y = 0, under the body that starts at -0.05.
             cairo_line_to(cr, 0.38, 0.0);
             cairo_move_to(cr, -0.38, 0.0);
             cairo_line_to(cr, -0.38, -0.25);
             Stroke(cr, 0.2);
             RoundedRectPath(cr, -0.62, -0.05, 1.24, 0.85, 0.16);
             // Keeps the keyhole's circle from being joined by a line to the body's outline.
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0, 0.3, 0.13, 0, 2 * kPi);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             cairo_fill(cr);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         }},
        {"record", [](cairo_t* cr) { cairo_arc(cr, 0, 0, 0.55, 0, 2 * kPi); cairo_fill(cr); }},
        {"star", [](cairo_t* cr) { StarPath(cr, 0, 0.05, 0.85, 0.4, 5); cairo_fill(cr); }},
        {"heart", [](cairo_t* cr) {
             cairo_move_to(cr, 0, 0.75);
             // The two curves mirror each other about x = 0 and share both end points, so a change
             // to one needs the same change, with x negated, in the other.
             cairo_curve_to(cr, -1.1, 0.0, -0.6, -0.95, 0, -0.35);
             cairo_curve_to(cr, 0.6, -0.95, 1.1, 0.0, 0, 0.75);
             cairo_fill(cr);
         }},
        {"dots", [](cairo_t* cr) {
             // Filling inside the loop empties the path each time; otherwise the next arc would be
             // joined to the last dot by a line.
             for (int i = 0; i < 3; ++i) cairo_arc(cr, -0.55 + i * 0.55, 0, 0.17, 0, 2 * kPi), cairo_fill(cr);
         }},
        {"dots_off", [](cairo_t* cr) {
             for (int i = 0; i < 3; ++i) cairo_arc(cr, -0.55 + i * 0.55, 0, 0.17, 0, 2 * kPi), cairo_fill(cr);
             cairo_move_to(cr, -0.8, -0.8);
             cairo_line_to(cr, 0.8, 0.8);
             Stroke(cr, 0.16);
         }},
        {"wipe", [](cairo_t* cr) {
             RoundedRectPath(cr, -0.8, -0.2, 1.6, 0.55, 0.12);
             cairo_fill(cr);
             RoundedRectPath(cr, -0.55, -0.55, 1.1, 0.3, 0.12);
             cairo_fill(cr);
             for (int i = 0; i < 3; ++i) {
                 cairo_move_to(cr, -0.5 + i * 0.5, 0.55);
                 cairo_line_to(cr, -0.6 + i * 0.5, 0.8);
             }
             // All three bristles are gathered first and painted by this one stroke.
             Stroke(cr, 0.12);
         }},
        {"trophy", [](cairo_t* cr) {
             cairo_move_to(cr, -0.55, -0.7);
             cairo_line_to(cr, 0.55, -0.7);
             cairo_curve_to(cr, 0.55, 0.0, 0.25, 0.2, 0.0, 0.2);
             cairo_curve_to(cr, -0.25, 0.2, -0.55, 0.0, -0.55, -0.7);
             cairo_fill(cr);
             cairo_rectangle(cr, -0.1, 0.15, 0.2, 0.35);
             RoundedRectPath(cr, -0.4, 0.45, 0.8, 0.25, 0.08);
             cairo_fill(cr);
             for (double side : {-1.0, 1.0}) {
                 cairo_new_sub_path(cr);
                 // Full rings centred on the cup's sides: their inner halves merge into the cup,
                 // and only the outer halves show as handles.
                 cairo_arc(cr, side * 0.55, -0.42, 0.22, 0, 2 * kPi);
                 Stroke(cr, 0.1);
             }
         }},
        // The board colours' own symbols, so a colour can be told by its shape too.
        {"drop", [](cairo_t* cr) {
             cairo_move_to(cr, 0, -0.85);
             cairo_curve_to(cr, 0.25, -0.45, 0.62, -0.1, 0.62, 0.25);
             cairo_curve_to(cr, 0.62, 0.62, 0.32, 0.85, 0, 0.85);
             cairo_curve_to(cr, -0.32, 0.85, -0.62, 0.62, -0.62, 0.25);
             cairo_curve_to(cr, -0.62, -0.1, -0.25, -0.45, 0, -0.85);
             cairo_fill(cr);
         }},
        {"leaf", [](cairo_t* cr) {
             cairo_move_to(cr, -0.7, 0.7);
             cairo_curve_to(cr, -0.8, -0.2, -0.1, -0.8, 0.75, -0.75);
             cairo_curve_to(cr, 0.8, 0.1, 0.2, 0.8, -0.7, 0.7);
             cairo_fill(cr);
             // The stalk starts outside the blade and ends within it, so the two join.
             cairo_move_to(cr, -0.85, 0.85);
             cairo_line_to(cr, -0.55, 0.55);
             Stroke(cr, 0.16);
         }},
        {"sun", [](cairo_t* cr) {
             cairo_arc(cr, 0, 0, 0.42, 0, 2 * kPi);
             cairo_fill(cr);
             for (int i = 0; i < 8; ++i) {
                 const double a = i * kPi / 4;
                 // Each ray starts at 0.6, or 0.52 with its round cap, which leaves a gap of 0.1
                 // around the disc of radius 0.42.
                 cairo_move_to(cr, 0.6 * std::cos(a), 0.6 * std::sin(a));
                 cairo_line_to(cr, 0.88 * std::cos(a), 0.88 * std::sin(a));
             }
             Stroke(cr, 0.16);
         }},
        {"cloud", [](cairo_t* cr) {
             cairo_new_sub_path(cr);
             cairo_arc(cr, -0.42, 0.12, 0.34, 0, 2 * kPi);
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0.05, -0.12, 0.45, 0, 2 * kPi);
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0.48, 0.16, 0.3, 0, 2 * kPi);
             // The bar squares off the base: it spans -0.76 to 0.78, the outer edges of the side
             // circles, and its bottom at 0.46 is level with theirs.
             RoundedRectPath(cr, -0.76, 0.1, 1.54, 0.36, 0.18);
             cairo_fill(cr);
         }},
        {"moon", [](cairo_t* cr) {
             // A disc with a bite taken out, cut in a group of its own so what is below stays.
             cairo_push_group(cr);
             cairo_arc(cr, 0, 0, 0.78, 0, 2 * kPi);
             cairo_fill(cr);
             cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
             cairo_arc(cr, 0.38, -0.26, 0.62, 0, 2 * kPi);
             cairo_fill(cr);
             // Popping also restores the state saved by the push, so the CLEAR operator is gone
             // before the paint. The group stays the source until DrawGlyph's restore brings the
             // caller's colour back.
             cairo_pop_group_to_source(cr);
             cairo_paint(cr);
         }},
        {"plus", [](cairo_t* cr) {
             cairo_move_to(cr, -0.6, 0); cairo_line_to(cr, 0.6, 0);
             cairo_move_to(cr, 0, -0.6); cairo_line_to(cr, 0, 0.6);
             Stroke(cr, 0.32);
         }},
    };
    return glyphs;
}

}  // namespace

// The path must be empty on entry: cairo_save does not set it aside, so pending shapes would be
// painted with the glyph.
void DrawGlyph(cairo_t* cr, const std::string& name, double cx, double cy, double radius) {
    // The lookup comes before cairo_save, so an unknown name throws with the context unchanged.
    const auto found = Glyphs().find(name);
    if (found == Glyphs().end()) throw std::invalid_argument("no glyph named " + name);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling must follow the translation, or the centre would be multiplied by the radius too.
    // With a centre of (100, 60) and a radius of 40, the glyph point (0.5, -0.5) lands on (120,
    // 40), and a line width of 0.34 becomes 13.6.
    cairo_scale(cr, radius, radius);
    found->second(cr);
    cairo_restore(cr);
}

// The names come out in the map's sorted order.
std::vector<std::string> GlyphNames() {
    std::vector<std::string> names;
    for (const auto& entry : Glyphs()) names.push_back(entry.first);
    return names;
}

}  // namespace meadow::assetgen
