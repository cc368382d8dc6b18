/*
 * Turns a SpriteDrawing into cairo vector art. DrawSprite picks a branch by `art`, and most
 * measures are fractions of the canvas or of the body box, so one recipe serves many sizes.
 * Outlines travel as PathFn values, functions that add a path to a context, because shadow, fill
 * and stroke each need the same outline and a plain cairo fill or stroke clears the path. Layering
 * comes from paint order alone: shadow, body, then highlights and symbols. All helpers draw on the
 * canvas's single context, so transforms are wrapped in save and restore. IconsOf and Describe
 * read the same drawing without painting, and IconsOf must agree with the branches that call Icon.
 */
#include "tools/assetgen/sprite_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/glyphs.h"

namespace meadow::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
using namespace palette;

// The part of the canvas the body of a sprite takes, leaving room for its shadow and lip.
struct Box {
    double x, y, w, h;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double min() const { return std::min(w, h); }
};

// The margin is 6% of the shorter side but at least 3 pixels. The box starts only 0.7 of a margin
// from the top, so the spare 0.3 goes to the bottom, where the shadow falls. A 100x100 canvas with
// no lip gives a box at (6, 4.2), 88 square, with 7.8 left below it.
Box BodyBox(const Canvas& c, double lipShare = CandyStyle{}.lip) {
    const double margin = std::max(3.0, 0.06 * std::min(c.width(), c.height()));
    const double lip = lipShare * c.height();
    return {margin, margin * 0.7, c.width() - 2 * margin, c.height() - 2 * margin - lip};
}

// The lambda copies the box and radius, so the PathFn can be stored and run several times after
// the caller's Box is gone.
PathFn RoundRect(Box b, double radius) {
    return [=](cairo_t* cr) { RoundedRectPath(cr, b.x, b.y, b.w, b.h, radius); };
}

PathFn CirclePath(double cx, double cy, double r) {
    return [=](cairo_t* cr) {
        // Without a new sub-path cairo_arc would draw a straight line from the current point to
        // the start of the arc, which would show wherever several circles share one path, as in
        // DrawBubble.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    };
}

// Paints the glyph twice: first a faint ink copy shifted down by 8% of the radius as a drop
// shadow, then the coloured one on top.
void Glyph(cairo_t* cr, const std::string& name, double cx, double cy, double r, Colour colour = kWhite) {
    SetColour(cr, kInk, 0.28);
    DrawGlyph(cr, name, cx, cy + r * 0.08, r);
    SetColour(cr, colour);
    DrawGlyph(cr, name, cx, cy, r);
}

// A colour's symbol on its disc: white on dark colours, ink on light ones, so it shows on all six.
void Symbol(cairo_t* cr, const std::string& name, Colour on, double cx, double cy, double r) {
    // An empty name means a plain disc, so callers can pass a drawing's detail on unchecked.
    if (name.empty()) return;
    // Weights the channels by how bright they look, green most. Yellow 0xFFD60A comes to about
    // 0.82 and gets ink; blue 0x1E7BE5 comes to about 0.44 and gets white.
    const double luminance = 0.2126 * on.r + 0.7152 * on.g + 0.0722 * on.b;
    Glyph(cr, name, cx, cy, r, luminance > 0.5 ? kInk : kWhite);
}

void Icon(cairo_t* cr, const NotoLibrary& noto, const std::string& icon, double x, double y, double w, double h) {
    RenderSvg(cr, noto.Svg(icon), x, y, w, h);
}

// Maps a shape name to an outline that fits inside the box and is centred in it. Names are matched
// exactly, including the spelling "Squre", which DrawMiniTiles also passes; an unknown name throws
// instead of drawing nothing.
PathFn ShapePath(const std::string& shape, Box b) {
    if (shape == "Circle") return CirclePath(b.cx(), b.cy(), b.min() / 2);
    if (shape == "RegularHexagon") {
        // A hexagon with corners at left and right is 2r wide and r times root 3 high, so the
        // radius is the smaller of the two limits. In a 100x80 box that is min(50, 46.2) = 46.2,
        // and the height decides.
        return [=](cairo_t* cr) { RegularPolygonPath(cr, b.cx(), b.cy(), std::min(b.w / 2, b.h / std::sqrt(3.0)), 6, 0); };
    }
    if (shape == "Equilateraltriangle") {
        return [=](cairo_t* cr) {
            // The height of an equilateral triangle is its side times root 3 over 2, so the side
            // is limited by the width or by the height turned back into a side. A 100x80 box gives
            // a side of 92.4 and a height of 80. The triangle's bounding box is centred, not its
            // centre of mass.
            const double side = std::min(b.w, b.h * 2 / std::sqrt(3.0));
            const double height = side * std::sqrt(3.0) / 2;
            const double top = b.cy() - height / 2;
            cairo_move_to(cr, b.cx(), top);
            cairo_line_to(cr, b.cx() + side / 2, top + height);
            cairo_line_to(cr, b.cx() - side / 2, top + height);
            cairo_close_path(cr);
        };
    }
    if (shape == "Squre") {
        const double s = b.min();
        return RoundRect({b.cx() - s / 2, b.cy() - s / 2, s, s}, s * 0.08);
    }
    if (shape == "Rectangle") return RoundRect(b, b.h * 0.08);
    throw std::invalid_argument("no shape named " + shape);
}

// Paints a lit ball without its shadow; callers that want one call SoftShadow first. The
// gradient's bright inner circle sits up and to the left of the centre, which makes the light seem
// to come from there.
void GlossyDisc(const Canvas& c, double cx, double cy, double r, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    const Colour light = colour.Lighter(0.35), dark = colour.Darker(0.18);
    cairo_pattern_add_color_stop_rgb(body, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(body, 1, dark.r, dark.g, dark.b);
    CirclePath(cx, cy, r)(cr);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the source pattern, so ours can be released as soon
    // as the pattern has been set. The other gradients here follow the same pattern of create,
    // set, paint, destroy.
    cairo_pattern_destroy(body);
    SetColour(cr, colour.Darker(0.4), 0.8);
    cairo_set_line_width(cr, std::max(1.5, r * 0.06));
    cairo_stroke(cr);
    // The highlight is a unit circle squashed into an ellipse by the transform. A path is not part
    // of the state that cairo_restore brings back, so the ellipse survives the restore and is
    // filled afterwards.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.3, cy - r * 0.45);
    cairo_scale(cr, r * 0.42, r * 0.24);
    CirclePath(0, 0, 1)(cr);
    cairo_restore(cr);
    SetColour(cr, kWhite, 0.55);
    cairo_fill(cr);
}

// A panel has no lip, so the body box is asked for with a lip share of 0. On a 400x300 canvas the
// margin is 18, the box 364x264 and the border 9.24 wide; the border is stroked on the box edge,
// so half of it lies outside the box, within the margin.
void DrawPanel(const Canvas& c, Colour border) {
    const Box b = BodyBox(c, 0.0);
    const double radius = std::min(b.w, b.h) * 0.12;
    const double line = std::max(6.0, std::min(b.w, b.h) * 0.035);
    SoftShadow(c, RoundRect(b, radius), 0, line * 0.8, line * 2, 0.3);
    cairo_t* cr = c.cr();
    RoundRect(b, radius)(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    const Colour wash = border.Lighter(0.84);  // a hint of the border colour, light enough for dark text
    cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(fill, 1, wash.r, wash.g, wash.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    SetColour(cr, border);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    const double inset = line * 1.6;
    // The dashed line runs inside the border, and its corner radius shrinks along with the inset
    // so that its corners follow the outer ones.
    RoundedRectPath(cr, b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset, radius - inset * 0.6);
    SetColour(cr, border.Lighter(0.55));
    const double dash[] = {line * 1.4, line * 1.0};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, line * 0.35);
    cairo_stroke(cr);
    // The dash pattern belongs to the context, not to the path, so it has to be cleared or later
    // strokes on this canvas would come out dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawRing(const Canvas& c, Colour colour) {
    cairo_t* cr = c.cr();
    const double line = std::min(c.width(), c.height()) * 0.07;
    // The inset of 1.2 line widths leaves room for the widest stroke, which reaches 1.1 line
    // widths outwards. On a 100x100 canvas the line is 7, the inset 8.4 and the glow reaches 7.7,
    // so 0.7 pixels stay free.
    const Box b{line * 1.2, line * 1.2, c.width() - line * 2.4, c.height() - line * 2.4};
    // Only an exactly square canvas gets a circle; other proportions get a rounded rectangle.
    const PathFn path = c.width() == c.height() ? CirclePath(b.cx(), b.cy(), b.w / 2) : RoundRect(b, b.h * 0.25);
    // Strokes the same outline from wide and faint to narrow and opaque, which builds a soft glow.
    // The order matters, since the faint bands would otherwise tint the solid line. The path is
    // rebuilt on each pass because cairo_stroke clears it.
    for (auto [width, alpha] : {std::pair{line * 2.2, 0.18}, {line * 1.5, 0.35}, {line, 1.0}}) {
        path(cr);
        SetColour(cr, colour, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    path(cr);
    SetColour(cr, kWhite, 0.8);
    cairo_set_line_width(cr, line * 0.25);
    cairo_stroke(cr);
}

// An isometric die seen from above one corner; the frame turns it and moves its colours on.
void DrawDieFrame(const Canvas& c, int frame) {
    cairo_t* cr = c.cr();
    const std::array<Colour, 6> faces = {Colour::Hex(0xE53935), Colour::Hex(0x1E7BE5), Colour::Hex(0x3DB04A),
                                         Colour::Hex(0xFFD60A), Colour::Hex(0x9AA0A6), Colour::Hex(0x2B2D42)};
    const double s = c.width() * 0.33;
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    // The three cube edges as seen on screen, where y grows downwards: ex runs down to the right,
    // ey down to the left and ez straight up, each of length s.
    const double ex[2] = {std::cos(kPi / 6) * s, std::sin(kPi / 6) * s};
    const double ey[2] = {-std::cos(kPi / 6) * s, std::sin(kPi / 6) * s};
    const double ez[2] = {0, -s};
    // Places the starting corner so that the cube's middle falls on the canvas centre, which is
    // also the point the frame turns about.
    const double base[2] = {cx - (ex[0] + ey[0] + ez[0]) / 2, cy - (ex[1] + ey[1] + ez[1]) / 2};
    // A visible side as a parallelogram: the corner it starts from, its two edge vectors and its
    // brightness.
    struct Face {
        double o[2], u[2], v[2];
        double shade;
    };
    // The top, right and left sides, in that order. The two upright ones start at the top edge and
    // run down along -ez, and they are darker than the top so the die reads as solid.
    const Face visible[3] = {
        {{base[0] + ez[0], base[1] + ez[1]}, {ex[0], ex[1]}, {ey[0], ey[1]}, 1.0},
        {{base[0] + ex[0] + ez[0], base[1] + ex[1] + ez[1]}, {ey[0], ey[1]}, {-ez[0], -ez[1]}, 0.86},
        {{base[0] + ey[0] + ez[0], base[1] + ey[1] + ez[1]}, {ex[0], ex[1]}, {-ez[0], -ez[1]}, 0.74},
    };
    // Drawn before the rotation is applied, so the shadow stays below the die while the die turns.
    SoftShadow(c, CirclePath(cx, cy + s * 0.2, s * 1.05), 0, s * 0.15, s * 0.3, 0.25);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Each frame adds an eighth of a turn. Frame 1 stands upright and frame 3 is turned by 90
    // degrees.
    cairo_rotate(cr, (frame - 1) * kPi / 4);
    cairo_translate(cr, -cx, -cy);
    for (int i = 0; i < 3; ++i) {
        const Face& f = visible[i];
        cairo_save(cr);
        cairo_matrix_t m;
        // Maps the unit square onto the side: x runs along u, y along v, and (0, 0) lands on o.
        // Squares and circles given in 0 to 1 then come out in the right perspective.
        cairo_matrix_init(&m, f.u[0], f.u[1], f.v[0], f.v[1], f.o[0], f.o[1]);
        cairo_transform(cr, &m);
        RoundedRectPath(cr, 0.02, 0.02, 0.96, 0.96, 0.16);
        // Restoring before the stroke keeps the pen in canvas units. Under the face matrix a line
        // width of 2 would be twice as long as the side itself.
        cairo_restore(cr);
        SetColour(cr, Colour{f.shade, f.shade, f.shade * 1.02});
        cairo_fill_preserve(cr);
        SetColour(cr, kInk, 0.55);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_transform(cr, &m);
        CirclePath(0.5, 0.5, 0.27)(cr);
        cairo_restore(cr);
        // Side i takes colour (frame + i) mod 6, so frame 1 shows entries 1, 2 and 3, and frame 5
        // shows 5, 0 and 1. The discs are darkened along with their sides: by 0 on top, about 0.13
        // on the right and 0.23 on the left.
        SetColour(cr, faces[static_cast<std::size_t>(frame + i) % faces.size()].Darker(1 - f.shade * 0.9 - 0.1));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void DrawMedal(const Canvas& c, Colour colour, const std::string& text) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The disc is sized by the width and sits 8% of the height above the bottom edge. At 100x150
    // the radius is 36 and the centre is at y = 102, which leaves the space above for the ribbon.
    const double r = w * 0.36, cx = w / 2, cy = h - r - h * 0.08;
    const std::array<std::pair<double, Colour>, 2> tails = {{{-1, kBlue}, {1, kRed}}};
    // The factor -1 or 1 mirrors one tail into the other. Both start at the height of the disc's
    // centre, so their lower ends are covered once the disc is painted.
    for (const auto& [side, tail] : tails) {
        cairo_move_to(cr, cx + side * w * 0.06, cy);
        cairo_line_to(cr, cx + side * w * 0.40, h * 0.04);
        cairo_line_to(cr, cx + side * w * 0.14, h * 0.04);
        cairo_line_to(cr, cx - side * w * 0.12, cy);
        cairo_close_path(cr);
        SetColour(cr, tail);
        cairo_fill_preserve(cr);
        SetColour(cr, tail.Darker(0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    SoftShadow(c, CirclePath(cx, cy, r), 0, h * 0.02, h * 0.05, 0.3);
    GlossyDisc(c, cx, cy, r, colour);
    CirclePath(cx, cy, r * 0.74)(cr);
    SetColour(cr, colour.Darker(0.25), 0.7);
    cairo_set_line_width(cr, r * 0.08);
    cairo_stroke(cr);
    if (!text.empty()) CentredText(cr, text, cx, cy, r * 1.15, kWhite, true, r * 0.14, colour.Darker(0.5));
}

void DrawCrayon(const Canvas& c, Colour colour) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double left = w * 0.2, right = w * 0.8, bodyTop = h * 0.32, bottom = h * 0.94;
    // One outline serves the shadow, the fill and the final stroke, so the three always line up.
    const PathFn body = [=](cairo_t* p) {
        cairo_move_to(p, left, bodyTop);
        cairo_line_to(p, w * 0.36, h * 0.14);
        cairo_line_to(p, w * 0.5, h * 0.05);
        cairo_line_to(p, w * 0.64, h * 0.14);
        cairo_line_to(p, right, bodyTop);
        cairo_line_to(p, right, bottom - w * 0.12);
        // The control points lie on the two bottom corners, so the curve rounds the end off and
        // its lowest point stays slightly above `bottom`.
        cairo_curve_to(p, right, bottom, left, bottom, left, bottom - w * 0.12);
        cairo_close_path(p);
    };
    SoftShadow(c, body, w * 0.04, h * 0.02, w * 0.12, 0.3);
    body(cr);
    // Both ends of the gradient have the same y, so the colour changes only across the crayon.
    // Dark edges with a light band left of the middle make it look round.
    cairo_pattern_t* round = cairo_pattern_create_linear(left, 0, right, 0);
    const Colour light = colour.Lighter(0.3), dark = colour.Darker(0.2);
    cairo_pattern_add_color_stop_rgb(round, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(round, 0.35, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(round, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, round);
    cairo_fill(cr);
    cairo_pattern_destroy(round);
    // Bare wood between tip and wrapper, then the paper wrapper with two stripes.
    cairo_move_to(cr, left, bodyTop);
    cairo_line_to(cr, w * 0.32, h * 0.18);
    cairo_line_to(cr, w * 0.68, h * 0.18);
    cairo_line_to(cr, right, bodyTop);
    cairo_close_path(cr);
    SetColour(cr, Colour::Hex(0xF3D3A2));
    cairo_fill(cr);
    cairo_rectangle(cr, left, h * 0.42, right - left, h * 0.4);
    SetColour(cr, colour.Darker(0.12), 0.9);
    cairo_fill(cr);
    for (double y : {h * 0.47, h * 0.76}) {
        cairo_rectangle(cr, left, y, right - left, h * 0.025);
        SetColour(cr, kWhite, 0.6);
        cairo_fill(cr);
    }
    // The outline comes last because the wood and wrapper are painted right up to the edges and
    // would cover part of the line.
    body(cr);
    SetColour(cr, colour.Darker(0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawChalk(const Canvas& c, Colour colour) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Box b{w * 0.22, h * 0.05, w * 0.56, h * 0.88};
    SoftShadow(c, RoundRect(b, b.w * 0.35), w * 0.06, h * 0.02, w * 0.15, 0.35);
    RoundRect(b, b.w * 0.35)(cr);
    cairo_pattern_t* round = cairo_pattern_create_linear(b.x, 0, b.x + b.w, 0);
    const Colour light = colour.Lighter(0.35), dark = colour.Darker(0.15);
    cairo_pattern_add_color_stop_rgb(round, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(round, 0.4, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(round, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, round);
    cairo_fill(cr);
    cairo_pattern_destroy(round);
    // Chalk dust: fixed speckles, the same on every build.
    unsigned seed = 7;
    for (int i = 0; i < 14; ++i) {
        // The unsigned multiplication wraps around by definition, so it gives a repeatable
        // sequence. The first step from 7 ends in 764 with a 32-bit unsigned, which puts the first
        // speckle at 0.15 + 0.764 * 0.7, about 68% of the stick's width. Each speckle takes two
        // steps, x before y, and changing that order would move them all.
        seed = seed * 1103515245u + 12345u;
        const double x = b.x + b.w * 0.15 + (seed % 1000) / 1000.0 * b.w * 0.7;
        seed = seed * 1103515245u + 12345u;
        const double y = b.y + b.h * 0.08 + (seed % 1000) / 1000.0 * b.h * 0.84;
        CirclePath(x, y, w * 0.03)(cr);
        SetColour(cr, kWhite, 0.35);
        cairo_fill(cr);
    }
}

// The felt starts at 55% of the body height and the wood ends at 62%, so painting the wood second
// hides the seam between them.
void DrawDuster(const Canvas& c, Colour wood) {
    cairo_t* cr = c.cr();
    const Box b = BodyBox(c);
    const Box top{b.x, b.y, b.w, b.h * 0.62};
    const Box felt{b.x + b.w * 0.02, b.y + b.h * 0.55, b.w * 0.96, b.h * 0.45};
    RoundRect(felt, felt.h * 0.3)(cr);
    SetColour(cr, Colour::Hex(0x6B7280));
    cairo_fill(cr);
    CandyFill(c, RoundRect(top, top.h * 0.45), wood, {0.03, 0.3, 0.35, true});
    for (int i = 0; i < 3; ++i) {
        // Three grain lines at 35%, 53% and 71% of the wood's height. The control points pull 4
        // pixels up and then 4 down, which gives each line a slight wave.
        const double y = top.y + top.h * (0.35 + 0.18 * i);
        cairo_move_to(cr, top.x + top.w * 0.15, y);
        cairo_curve_to(cr, top.x + top.w * 0.4, y - 4, top.x + top.w * 0.6, y + 4, top.x + top.w * 0.85, y);
        SetColour(cr, wood.Darker(0.3), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Tilts the whole drawing about the canvas centre by 0.3 radians, about 17 degrees anticlockwise.
// The sleeve overlaps the rubber by 6% of the width and is painted second, so the rubber seems to
// slide into it. `colour` applies to the rubber only; the sleeve is blue whatever the drawing
// says.
void DrawEraser(const Canvas& c, Colour colour) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.3);
    cairo_translate(cr, -w / 2, -h / 2);
    const Box pink{w * 0.14, h * 0.3, w * 0.42, h * 0.4};
    const Box sleeve{w * 0.5, h * 0.27, w * 0.38, h * 0.46};
    CandyFill(c, RoundRect(pink, h * 0.1), colour, {0.02, 0.25, 0.4, true});
    CandyFill(c, RoundRect(sleeve, h * 0.08), kBlue, {0.02, 0.0, 0.4, true});
    cairo_restore(cr);
}

void DrawBubble(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double cx = w * 0.56, cy = h * 0.42, rx = w * 0.34, ry = h * 0.28;
    // Nine puffs around an ellipse, the ellipse itself to fill the middle, and two small circles
    // leading away to the lower left. All the arcs run the same way round, so under cairo's
    // default winding rule overlapping parts stay filled instead of cancelling out.
    const PathFn cloud = [=](cairo_t* p) {
        for (int i = 0; i < 9; ++i) {
            const double a = 2 * kPi * i / 9;
            CirclePath(cx + rx * std::cos(a), cy + ry * std::sin(a), h * 0.14)(p);
        }
        cairo_new_sub_path(p);
        cairo_save(p);
        cairo_translate(p, cx, cy);
        cairo_scale(p, rx, ry);
        cairo_arc(p, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(p);
        CirclePath(w * 0.2, h * 0.8, h * 0.06)(p);
        CirclePath(w * 0.09, h * 0.92, h * 0.035)(p);
    };
    SoftShadow(c, cloud, 0, h * 0.03, h * 0.06, 0.25);
    // Stroking before filling is what merges the puffs into one cloud. The white fill covers the
    // inner half of each line and the arcs inside the cloud, leaving about 3.5 pixels of ink
    // around the outside.
    cloud(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cloud(cr);
    SetColour(cr, kWhite);
    cairo_fill(cr);
}

void DrawLogo(const Canvas& c, const std::string& text) {
    cairo_t* cr = c.cr();
    const std::array<Colour, 7> colours = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple};
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = c.height() * 0.62;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t whole;
    cairo_text_extents(cr, text.c_str(), &whole);
    // Shrinks the text to fit 86% of the width but never enlarges it. Text measuring 1000 on a
    // 1000 wide canvas is scaled by 0.86, while text measuring 500 keeps its size.
    size *= std::min(1.0, c.width() * 0.86 / whole.x_advance);
    cairo_set_font_size(cr, size);
    // The first measurement was for the old size, so the text is measured again before it is
    // centred.
    cairo_text_extents(cr, text.c_str(), &whole);
    double x = (c.width() - whole.x_advance) / 2;
    const double baseline = c.height() * 0.5 + size * 0.35;
    // Counts only the letters drawn, so a space does not use up a colour or break the alternating
    // bounce.
    int coloured = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The text is taken byte by byte, so it must consist of single-byte characters; a
        // multi-byte UTF-8 letter would be cut apart.
        const std::string letter(1, text[i]);
        cairo_text_extents_t e;
        cairo_text_extents(cr, letter.c_str(), &e);
        if (letter != " ") {
            const double bounce = (coloured % 2 ? -1 : 1) * size * 0.05;
            // The increment here means the tilt below sees the next count. The first letter sits
            // 5% of the size low and leans anticlockwise, the second sits as much higher and leans
            // clockwise, and so on.
            const Colour colour = colours[static_cast<std::size_t>(coloured++) % colours.size()];
            cairo_save(cr);
            cairo_translate(cr, x + e.x_advance / 2, baseline + bounce);
            cairo_rotate(cr, (coloured % 2 ? -1 : 1) * 0.06);
            cairo_move_to(cr, -e.x_advance / 2, 0);
            cairo_text_path(cr, letter.c_str());
            // Half of each stroke lies outside the letter, so the ink reaches 0.10 of the size
            // outwards and the white 0.06, which leaves a white rim with a thinner ink edge around
            // it. Round joins keep these thick lines from forming spikes at sharp corners.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            SetColour(cr, kInk);
            cairo_set_line_width(cr, size * 0.2);
            cairo_stroke_preserve(cr);
            SetColour(cr, kWhite);
            cairo_set_line_width(cr, size * 0.12);
            cairo_stroke_preserve(cr);
            SetColour(cr, colour);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        x += e.x_advance;
    }
}

void DrawPointer(const Canvas& c, Colour colour, const std::string& direction) {
    const double w = c.width(), h = c.height();
    const bool vertical = direction == "up" || direction == "down";
    // The arrow is built pointing down and then turned, so its length has to come from the side it
    // will lie along. For "left" on a 100x60 canvas `along` is 100, and the tip ends up at x = 50
    // - 42 = 8.
    const double along = vertical ? h : w, across = vertical ? w : h;
    // Any direction other than "down", "up" or "left" points right.
    const double turn = direction == "down" ? 0 : direction == "up" ? kPi : direction == "left" ? kPi / 2 : -kPi / 2;
    const PathFn arrow = [=](cairo_t* p) {
        cairo_save(p);
        cairo_translate(p, w / 2, h / 2);
        cairo_rotate(p, turn);
        const double a = along * 0.42, s = across * 0.42;
        cairo_move_to(p, -s * 0.42, -a);
        cairo_line_to(p, s * 0.42, -a);
        cairo_line_to(p, s * 0.42, a * 0.05);
        cairo_line_to(p, s, a * 0.05);
        cairo_line_to(p, 0, a);
        cairo_line_to(p, -s, a * 0.05);
        cairo_line_to(p, -s * 0.42, a * 0.05);
        cairo_close_path(p);
        cairo_restore(p);
    };
    CandyFill(c, arrow, colour, {0.0, 0.3, 0.35, true});
}

// Draws the end of a stretch of ground: the cliff edge stands 6% in from the side with the gap,
// and the other side runs 10 pixels off the canvas, so neither a cliff nor the grass outline shows
// there. The factor of 1 or -1 mirrors the cliff's curve.
void DrawGround(const Canvas& c, Colour grass, bool gapOnRight) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double edge = gapOnRight ? w * 0.94 : w * 0.06, far = gapOnRight ? -10 : w + 10;
    const double top = h * 0.22;
    const PathFn earth = [=](cairo_t* p) {
        cairo_move_to(p, far, top);
        cairo_line_to(p, edge, top);
        cairo_curve_to(p, edge + (gapOnRight ? 1 : -1) * w * 0.05, h * 0.5, edge - (gapOnRight ? 1 : -1) * w * 0.03,
                       h * 0.8, edge - (gapOnRight ? 1 : -1) * w * 0.08, h + 10);
        cairo_line_to(p, far, h + 10);
        cairo_close_path(p);
    };
    earth(cr);
    cairo_pattern_t* soil = cairo_pattern_create_linear(0, top, 0, h);
    cairo_pattern_add_color_stop_rgb(soil, 0, 0.78, 0.52, 0.32);
    cairo_pattern_add_color_stop_rgb(soil, 1, 0.55, 0.35, 0.22);
    cairo_set_source(cr, soil);
    cairo_fill(cr);
    cairo_pattern_destroy(soil);
    // Five flat stones, spaced away from the far side or towards it depending on where the gap is;
    // i % 3 varies their depth between 50%, 58% and 66% of the height.
    for (int i = 0; i < 5; ++i) {
        const double x = gapOnRight ? w * (0.15 + 0.17 * i) : w * (0.85 - 0.17 * i);
        cairo_save(cr);
        cairo_translate(cr, x, h * (0.5 + 0.08 * (i % 3)));
        cairo_scale(cr, w * 0.05, h * 0.03);
        CirclePath(0, 0, 1)(cr);
        cairo_restore(cr);
        SetColour(cr, Colour{0.45, 0.3, 0.2}, 0.5);
        cairo_fill(cr);
    }
    // Grass: a band with a scalloped lower edge over the top of the soil.
    cairo_move_to(cr, far, top - h * 0.08);
    // The grass juts 8 pixels past the cliff edge on the gap side.
    cairo_line_to(cr, edge + (gapOnRight ? 8 : -8), top - h * 0.08);
    const int scallops = 8;
    // Walks back from the edge to the far side through nine points, alternately 5% and 10% of the
    // height below the soil's top. With a width of 200 and the gap on the right they run from 188
    // to -10 in steps of 24.75.
    for (int i = 0; i <= scallops; ++i) {
        const double x = edge + (far - edge) * i / scallops;
        cairo_line_to(cr, x, top + h * (i % 2 ? 0.1 : 0.05));
    }
    cairo_close_path(cr);
    SetColour(cr, grass);
    cairo_fill_preserve(cr);
    SetColour(cr, grass.Darker(0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void DrawWalker(const Canvas& c, const NotoLibrary& noto, const std::string& icon, int frame) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const std::array<double, 4> tilt = {-0.08, 0, 0.08, 0};
    const std::array<double, 4> lift = {0, -0.05, 0, -0.05};
    // Frames count from 1 and repeat after four, so frame 5 equals frame 1. A frame of 0 would
    // give -1 before the cast and an index far outside the tables. The cycle is lean one way, hop
    // upright, lean the other way, hop upright.
    const std::size_t f = static_cast<std::size_t>((frame - 1) % 4);
    // The ground shadow ignores the lift, and that is what makes the hops look like hops.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.92);
    cairo_scale(cr, w * 0.3, h * 0.05);
    CirclePath(0, 0, 1)(cr);
    cairo_restore(cr);
    SetColour(cr, kInk, 0.2);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * (0.5 + lift[f]));
    cairo_rotate(cr, tilt[f]);
    cairo_scale(cr, -1, 1);  // face the way the hero walks, to the right
    // The icon box is centred on the origin, so both the tilt and the mirroring happen about the
    // middle of the figure.
    Icon(cr, noto, icon, -w * 0.42, -h * 0.42, w * 0.84, h * 0.84);
    cairo_restore(cr);
}

void DrawMiniTiles(const Canvas& c, const std::string& what, Box area) {
    cairo_t* cr = c.cr();
    const std::array<Colour, 3> colours = {kRed, kYellow, kBlue};
    // Three tiles with gaps take up 3.2 sides, so a limit of a 3.4th of the width keeps them
    // inside. In a 170x60 area the side is 50, and the tiles start 80 and 25 left of the centre
    // and 30 right of it.
    const double side = std::min(area.w / 3.4, area.h);
    for (int i = 0; i < 3; ++i) {
        const Box tile{area.cx() + (i - 1.5) * side * 1.1 + side * 0.05, area.cy() - side / 2, side, side};
        SoftShadow(c, RoundRect(tile, side * 0.2), 0, 2, 4, 0.3);
        RoundRect(tile, side * 0.2)(cr);
        SetColour(cr, kWhite);
        cairo_fill(cr);
        // The word "shapes" is reserved for the three shapes; anything else supplies one character
        // for each tile.
        if (what == "shapes") {
            const Box inner{tile.x + side * 0.18, tile.y + side * 0.18, side * 0.64, side * 0.64};
            ShapePath(i == 0 ? "Equilateraltriangle" : i == 1 ? "Circle" : "Squre", inner)(cr);
            SetColour(cr, colours[static_cast<std::size_t>(i)]);
            cairo_fill(cr);
        } else {
            // Takes single bytes, so the text should be three single-byte characters. With two the
            // last tile stays blank, and with fewer substr throws std::out_of_range.
            CentredText(cr, what.substr(static_cast<std::size_t>(i), 1), tile.cx(), tile.cy(), side * 0.75,
                        colours[static_cast<std::size_t>(i)].Darker(0.15));
        }
    }
}

void DrawIconTile(const Canvas& c, const NotoLibrary& noto, const SpriteDrawing& s) {
    const Box b = BodyBox(c);
    CandyFill(c, RoundRect(b, b.min() * 0.24), s.colour);
    const Box art{b.x + b.w * 0.17, b.y + b.h * 0.08, b.w * 0.66, b.h * 0.58};
    // A detail such as "tiles:abc" draws the tiles a, b and c; otherwise the detail is an icon
    // name. The same prefix test stands in IconsOf, and the two have to change together.
    if (s.detail.rfind("tiles:", 0) == 0) DrawMiniTiles(c, s.detail.substr(6), art);
    else Icon(c.cr(), noto, s.detail, art.x, art.y, art.w, art.h);
    CentredText(c.cr(), s.text, b.cx(), b.y + b.h * 0.82, b.h * 0.2, kWhite, true, b.h * 0.045, s.colour.Darker(0.5));
}

// Draws the three sides of a round memory card at the same place and size, so one can replace
// another without a jump. RoundCard is a plain white face that ignores `colour`; CardBack and
// CardDone share the glossy disc and the dashed ring and differ only in what lies on top.
void DrawRoundCard(const Canvas& c, Colour colour, Art art) {
    cairo_t* cr = c.cr();
    const double r = c.width() * 0.45, cx = c.width() / 2.0, cy = c.height() / 2.0 - c.height() * 0.01;
    SoftShadow(c, CirclePath(cx, cy, r), 0, r * 0.03, r * 0.07, 0.3);
    if (art == Art::RoundCard) {
        CirclePath(cx, cy, r)(cr);
        SetColour(cr, kWhite);
        cairo_fill_preserve(cr);
        SetColour(cr, Colour::Hex(0xD9DCE6));
        cairo_set_line_width(cr, r * 0.03);
        cairo_stroke(cr);
        return;
    }
    GlossyDisc(c, cx, cy, r, colour);
    CirclePath(cx, cy, r * 0.86)(cr);
    SetColour(cr, kWhite, 0.7);
    const double dash[] = {r * 0.06, r * 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, r * 0.025);
    cairo_stroke(cr);
    // Cleared here because the outline of the large star below is stroked on the same context.
    cairo_set_dash(cr, nullptr, 0, 0);
    if (art == Art::CardBack) {
        // Eight small stars, 45 degrees apart, are gathered into one path and painted with a
        // single fill.
        for (int i = 0; i < 8; ++i) {
            const double a = 2 * kPi * i / 8;
            StarPath(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.09, r * 0.04, 5);
        }
        SetColour(cr, kWhite, 0.45);
        cairo_fill(cr);
        CentredText(cr, "?", cx, cy, r * 0.9, kWhite, true, r * 0.06, colour.Darker(0.5));
        return;
    }
    StarPath(cr, cx, cy + r * 0.04, r * 0.6, r * 0.27, 5);
    SetColour(cr, kWhite);
    cairo_fill_preserve(cr);
    SetColour(cr, colour.Darker(0.45));
    cairo_set_line_width(cr, r * 0.03);
    cairo_stroke(cr);
}

}  // namespace

// How `detail` and `number` are read depends on `art`. `number` is a frame for DieFrame and
// Walker, an on/off flag for CheckBox and Star, and a size for SizeDot. `detail` may name a glyph,
// shape, icon or direction, or hold the medal's text. Arts that do not use a field ignore it
// silently.
void DrawSprite(const SpriteDrawing& s, const Canvas& c, const NotoLibrary& noto) {
    cairo_t* cr = c.cr();
    const Box b = BodyBox(c);
    switch (s.art) {
        case Art::Tile: CandyFill(c, RoundRect(b, b.min() * 0.24), s.colour); break;
        case Art::Row: CandyFill(c, RoundRect(b, b.h * 0.3), s.colour, {0.04, 0.2, 0.3, true}); break;
        case Art::Pill: CandyFill(c, RoundRect(b, b.h / 2), s.colour); break;
        case Art::Panel: DrawPanel(c, s.colour); break;
        case Art::RoundButton: {
            const double r = b.min() / 2;
            CandyFill(c, CirclePath(b.cx(), b.cy(), r), s.colour);
            Glyph(cr, s.detail, b.cx(), b.cy(), r * 0.6);
            break;
        }
        case Art::Ball:
            SoftShadow(c, CirclePath(b.cx(), b.cy(), b.min() / 2), 0, c.height() * 0.03, c.height() * 0.06, 0.3);
            GlossyDisc(c, b.cx(), b.cy(), b.min() / 2, s.colour);
            Symbol(cr, s.detail, s.colour, b.cx(), b.cy(), b.min() * 0.27);
            break;
        case Art::Socket: {
            const double r = b.min() / 2;
            // The light inner circle lies below the centre and the rim is darker, the reverse of
            // GlossyDisc, so the disc looks sunken instead of raised.
            cairo_pattern_t* hollow = cairo_pattern_create_radial(b.cx(), b.cy() + r * 0.2, r * 0.2, b.cx(), b.cy(), r);
            cairo_pattern_add_color_stop_rgb(hollow, 0, 0.95, 0.94, 0.98);
            cairo_pattern_add_color_stop_rgb(hollow, 1, 0.80, 0.78, 0.88);
            CirclePath(b.cx(), b.cy(), r)(cr);
            cairo_set_source(cr, hollow);
            cairo_fill(cr);
            cairo_pattern_destroy(hollow);
            Glyph(cr, "tick", b.cx(), b.cy(), r * 0.5, Colour::Hex(0x9BD39B));
            break;
        }
        case Art::Token: {
            const double r = b.min() / 2;
            SoftShadow(c, CirclePath(b.cx(), b.cy(), r), 0, r * 0.1, r * 0.2, 0.3);
            GlossyDisc(c, b.cx(), b.cy(), r, s.colour);
            CirclePath(b.cx(), b.cy(), r * 0.75)(cr);
            SetColour(cr, s.colour.Lighter(0.4), 0.8);
            cairo_set_line_width(cr, r * 0.1);
            cairo_stroke(cr);
            // A token with a symbol shows that symbol; the embossed star is the fallback for an
            // empty detail. The break leaves the whole switch, not just the if.
            if (!s.detail.empty()) {
                Symbol(cr, s.detail, s.colour, b.cx(), b.cy(), r * 0.5);
                break;
            }
            StarPath(cr, b.cx(), b.cy() + r * 0.04, r * 0.5, r * 0.22, 5);
            SetColour(cr, s.colour.Lighter(0.55));
            cairo_fill_preserve(cr);
            SetColour(cr, s.colour.Darker(0.35));
            cairo_set_line_width(cr, r * 0.05);
            cairo_stroke(cr);
            break;
        }
        case Art::DieFace:
        case Art::DieBlank: {
            CandyFill(c, RoundRect(b, b.min() * 0.22), kWhite, {0.05, 0.3, 0.3, true});
            if (s.art == Art::DieFace) {
                GlossyDisc(c, b.cx(), b.cy(), b.min() * 0.34, s.colour);
                Symbol(cr, s.detail, s.colour, b.cx(), b.cy(), b.min() * 0.2);
            } else {
                CentredText(cr, "?", b.cx(), b.cy(), b.min() * 0.6, kInk);
            }
            break;
        }
        case Art::DieFrame: DrawDieFrame(c, s.number); break;
        case Art::CheckBox: {
            RoundRect(b, b.min() * 0.2)(cr);
            SetColour(cr, kWhite);
            cairo_fill_preserve(cr);
            SetColour(cr, kInk);
            cairo_set_line_width(cr, b.min() * 0.09);
            cairo_stroke(cr);
            if (s.number) Glyph(cr, "tick", b.cx(), b.cy(), b.min() * 0.42, Colour::Hex(0x2E9E44));
            break;
        }
        case Art::Shape: CandyFill(c, ShapePath(s.detail, b), s.colour); break;
        case Art::ShapeOutline: {
            ShapePath(s.detail, b)(cr);
            SetColour(cr, kWhite, 0.45);
            cairo_fill_preserve(cr);
            SetColour(cr, s.colour);
            const double dash[] = {b.min() * 0.1, b.min() * 0.07};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_set_line_width(cr, std::max(5.0, b.min() * 0.045));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        }
        case Art::Star: {
            const PathFn star = [=](cairo_t* p) { StarPath(p, b.cx(), b.cy() + b.h * 0.04, b.min() * 0.52, b.min() * 0.25, 5); };
            // A non-zero number gives the filled star in the drawing's colour. Zero gives a flat
            // grey one with the same outline, so the two can be swapped in place.
            if (s.number) {
                CandyFill(c, star, s.colour, {0.03, 0.3, 0.5, true});
            } else {
                star(cr);
                SetColour(cr, Colour::Hex(0xE4E0EE));
                cairo_fill_preserve(cr);
                SetColour(cr, Colour::Hex(0xB5AECB));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            break;
        }
        case Art::Medal: DrawMedal(c, s.colour, s.detail); break;
        case Art::Crayon: DrawCrayon(c, s.colour); break;
        case Art::Chalk: DrawChalk(c, s.colour); break;
        case Art::SizeDot:
            CandyFill(c, RoundRect(b, b.min() * 0.24), s.colour, {0.04, 0.28, 0.2, true});
            // The radius is in pixels and does not scale with the canvas: a number of 5 gives a
            // dot 36 pixels across.
            CirclePath(b.cx(), b.cy(), 3.6 * s.number)(cr);
            SetColour(cr, kWhite);
            cairo_fill(cr);
            break;
        case Art::Eraser: DrawEraser(c, s.colour); break;
        case Art::Duster: DrawDuster(c, s.colour); break;
        case Art::Avatar: {
            const double r = b.min() / 2;
            CandyFill(c, CirclePath(b.cx(), b.cy(), r), s.colour, {0.03, 0.3, 0.25, false});
            CirclePath(b.cx(), b.cy(), r * 0.93)(cr);
            SetColour(cr, kWhite);
            cairo_set_line_width(cr, r * 0.08);
            cairo_stroke(cr);
            // The icon's square reaches 0.68 of the radius from the centre, so its corners lie at
            // about 0.96 and still fall within the disc.
            Icon(cr, noto, s.detail, b.cx() - r * 0.68, b.cy() - r * 0.68, r * 1.36, r * 1.36);
            break;
        }
        case Art::IconTile: DrawIconTile(c, noto, s); break;
        case Art::Glow: {
            // The gradient is centred at (r, r), which is the canvas centre only when the canvas
            // is square. Painting the whole canvas is enough, because cairo extends the last,
            // fully transparent stop beyond the radius.
            const double r = std::min(c.width(), c.height()) / 2.0;
            cairo_pattern_t* glow = cairo_pattern_create_radial(r, r, 0, r, r, r);
            cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.95);
            cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.5);
            cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
            cairo_set_source(cr, glow);
            cairo_paint(cr);
            cairo_pattern_destroy(glow);
            break;
        }
        case Art::Dot: {
            const double r = std::min(c.width(), c.height()) / 2.0;
            // The circle takes 80% of the radius so that its outline fits too. On a 32 pixel
            // canvas it has radius 12.8 and a 3.52 line, and so reaches 14.56 of the 16 available.
            CirclePath(r, r, r * 0.8)(cr);
            SetColour(cr, s.colour);
            cairo_fill_preserve(cr);
            // A sum above 2.9 of a possible 3 means nearly white, which needs a darker edge to
            // stand out.
            SetColour(cr, s.colour.Darker(s.colour.r + s.colour.g + s.colour.b > 2.9 ? 0.45 : 0.35));
            cairo_set_line_width(cr, std::max(2.0, r * 0.22));
            cairo_stroke(cr);
            break;
        }
        case Art::Ring: DrawRing(c, s.colour); break;
        case Art::Card: {
            const PathFn card = RoundRect(b, b.min() * 0.12);
            SoftShadow(c, card, 0, c.height() * 0.02, c.height() * 0.05, 0.28);
            card(cr);
            SetColour(cr, s.colour);
            cairo_fill_preserve(cr);
            SetColour(cr, Colour::Hex(0xD9DCE6));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        }
        case Art::RoundCard:
        case Art::CardBack:
        case Art::CardDone: DrawRoundCard(c, s.colour, s.art); break;
        case Art::Bubble: DrawBubble(c); break;
        case Art::Logo: DrawLogo(c, s.text); break;
        case Art::Bar: {
            // One pixel on each side is enough for the outline, which reaches 0.75 pixels beyond
            // the bar.
            const Box bar{1, 1, c.width() - 2.0, c.height() - 2.0};
            RoundRect(bar, bar.h / 2)(cr);
            SetColour(cr, s.colour);
            cairo_fill_preserve(cr);
            SetColour(cr, s.colour.Darker(0.2));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            RoundedRectPath(cr, bar.x + bar.h * 0.3, bar.y + bar.h * 0.12, bar.w - bar.h * 0.6, bar.h * 0.3, bar.h * 0.15);
            SetColour(cr, kWhite, 0.4);
            cairo_fill(cr);
            break;
        }
        case Art::Pointer: DrawPointer(c, s.colour, s.detail); break;
        case Art::Ground: DrawGround(c, s.colour, s.detail == "right"); break;
        case Art::Lid: {
            CandyFill(c, RoundRect(b, b.min() * 0.3), s.colour);
            CentredText(cr, "?", b.cx(), b.cy(), b.min() * 0.62, kWhite, true, b.min() * 0.06, s.colour.Darker(0.45));
            break;
        }
        case Art::Tick: {
            // A larger white tick goes underneath and shows as a rim around the coloured one.
            SetColour(cr, kWhite);
            DrawGlyph(cr, "tick", b.cx(), b.cy(), b.min() * 0.8);
            Glyph(cr, "tick", b.cx(), b.cy(), b.min() * 0.72, s.colour);
            break;
        }
        case Art::Walker: DrawWalker(c, noto, s.detail, s.number); break;
    }
}

// Names the icons DrawSprite will request for this drawing: Avatar, Walker, and IconTile unless
// its detail starts with "tiles:". An art that starts to call Icon has to be added here too, or
// its icon will be missing from the result.
std::vector<std::string> IconsOf(const SpriteDrawing& drawing) {
    const bool usesIcon = drawing.art == Art::Avatar || drawing.art == Art::Walker ||
                          (drawing.art == Art::IconTile && drawing.detail.rfind("tiles:", 0) != 0);
    if (usesIcon) return {drawing.detail};
    return {};
}

// Joins the drawing's fields into one line, so a change in size, colour or text changes the
// result. The art is written as its enum number, so reordering Art changes the text even for a
// drawing that looks the same.
std::string Describe(const SpriteDrawing& s) {
    std::ostringstream text;
    text << s.atlas << '|' << s.name << '|' << s.width << 'x' << s.height << '|' << static_cast<int>(s.art) << '|'
         << s.colour.r << ',' << s.colour.g << ',' << s.colour.b << '|' << s.detail << '|' << s.text << '|' << s.number;
    return text.str();
}

}  // namespace meadow::assetgen
