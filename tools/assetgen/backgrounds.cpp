/*
 * Paints whole-screen scenes onto a cairo canvas from small records holding a scene kind and three
 * colours. DrawBackground picks the scene's painter, which lays down a full backdrop and then adds
 * shapes from back to front, so the order of calls decides what covers what. Most shape helpers
 * end with a fill, which empties the context's current path for the next helper; Doodle only
 * builds a path, and DrawPaper strokes it. Positions and sizes are mostly shares of the canvas
 * size. Scatter supplies repeatable positions, and Describe turns a record into text.
 */
#include "tools/assetgen/backgrounds.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

namespace meadow::assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
using namespace palette;

// A small fixed generator so the doodles land in the same places on every build.
class Scatter {
public:
    explicit Scatter(unsigned seed) : m_state(seed) {}
    // The state wraps modulo 2^32, as unsigned arithmetic allows. Dropping the low 8 bits, the
    // least random ones in this kind of generator, leaves a 24-bit number, and dividing by 2^24
    // gives a value from 0 up to but not including 1. Each call advances the state, so adding or
    // removing a call moves everything placed after it.
    double Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0;
    }

private:
    unsigned m_state;
};

void VerticalGradient(cairo_t* cr, double w, double h, Colour top, Colour bottom) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to its source pattern, so ours can be dropped here.
    cairo_pattern_destroy(sky);
}

void Cloud(cairo_t* cr, double x, double y, double size) {
    // The four circles share one path and one fill; separate fills at 0.92 opacity would show
    // denser patches where they overlap. (x, y) is the centre of the leftmost circle, so a cloud
    // runs from x - 0.5 * size to x + 1.4 * size.
    for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 0.5}, {0.45, -0.2, 0.55}, {0.95, 0.0, 0.45}, {0.5, 0.15, 0.5}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * size, y + dy * size, r * size, 0, 2 * kPi);
    }
    SetColour(cr, kWhite, 0.92);
    cairo_fill(cr);
}

void Sun(cairo_t* cr, double x, double y, double r) {
    // Rays run from 1.25 to 1.6 radii, which leaves a gap around the disc: for r = 57.6 that is 72
    // to about 92 units from the centre.
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        cairo_move_to(cr, x + std::cos(a) * r * 1.25, y + std::sin(a) * r * 1.25);
        cairo_line_to(cr, x + std::cos(a) * r * 1.6, y + std::sin(a) * r * 1.6);
    }
    SetColour(cr, kYellow, 0.8);
    cairo_set_line_width(cr, r * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, kYellow);
    cairo_fill(cr);
}

void Hill(cairo_t* cr, double w, double h, double crest, double wave, double phase, Colour colour) {
    cairo_move_to(cr, 0, h);
    // The factor 2.4 pi puts 1.2 waves across the width. At 1600 wide the last 20-unit step lands
    // exactly on the right edge; a width that is not a multiple of 20 would end the crest early
    // and slope down to the corner.
    for (int x = 0; x <= static_cast<int>(w); x += 20) {
        cairo_line_to(cr, x, crest + wave * std::sin(x / w * 2.4 * kPi + phase));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Flower(cairo_t* cr, double x, double y, double r, Colour petals) {
    // Petal centres lie r away from the middle and each petal has radius 0.75 r, so the whole
    // flower reaches 1.75 r, not r.
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, 0, 2 * kPi);
    }
    SetColour(cr, petals);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
    SetColour(cr, kYellow.Darker(0.05));
    cairo_fill(cr);
}

void DrawMeadow(const BackgroundDrawing& s, cairo_t* cr, double w, double h) {
    VerticalGradient(cr, w, h, s.top, s.bottom);
    Sun(cr, w * 0.72, h * 0.17, h * 0.08);  // inside the middle 960 units every screen shows
    Cloud(cr, w * 0.12, h * 0.16, h * 0.09);
    Cloud(cr, w * 0.45, h * 0.1, h * 0.07);
    Cloud(cr, w * 0.66, h * 0.24, h * 0.06);
    Hill(cr, w, h, h * 0.62, h * 0.05, 0.3, s.accent.Lighter(0.25));
    if (!s.foreground) return;
    Hill(cr, w, h, h * 0.78, h * 0.04, 2.0, s.accent);
    Scatter scatter(11);
    const Colour petals[] = {kPink, kWhite, kOrange, kPurple.Lighter(0.3), kRed.Lighter(0.2)};
    // Flower centres fall between 0.84 h and 0.98 h, below the near hill's lowest crest at 0.78 h
    // + 0.04 h = 0.82 h, so they sit on its grass. Each flower takes three numbers from the
    // scatter: x, y and size.
    for (int i = 0; i < 34; ++i) {
        const double x = scatter.Next() * w, y = h * (0.84 + 0.14 * scatter.Next());
        Flower(cr, x, y, h * (0.008 + 0.006 * scatter.Next()), petals[i % 5]);
    }
}

// Adds one open or closed outline to the current path and leaves colour, width and stroking to the
// caller. The kind wraps at four, so a plain loop index cycles through star, circle, squiggle and
// triangle.
void Doodle(cairo_t* cr, int kind, double x, double y, double r) {
    switch (kind % 4) {
        case 0: StarPath(cr, x, y, r, r * 0.45, 5); break;
        case 1: cairo_new_sub_path(cr); cairo_arc(cr, x, y, r * 0.7, 0, 2 * kPi); break;
        case 2:
            cairo_move_to(cr, x - r, y);
            cairo_curve_to(cr, x - r * 0.5, y - r, x, y + r, x + r, y - r * 0.2);
            break;
        default: RegularPolygonPath(cr, x, y, r * 0.8, 3, -90); break;
    }
}

void DrawPaper(const BackgroundDrawing& s, cairo_t* cr, double w, double h) {
    VerticalGradient(cr, w, h, s.top, s.bottom);
    // Seeding from the name gives differently named papers their own arrangement, although they
    // share this code.
    Scatter scatter(static_cast<unsigned>(std::hash<std::string>{}(s.name)));
    for (int i = 0; i < 46; ++i) {
        const double x = scatter.Next() * w, y = scatter.Next() * h, r = h * (0.018 + 0.02 * scatter.Next());
        cairo_save(cr);
        Doodle(cr, i, x, y, r);
        SetColour(cr, s.accent, 0.22);
        cairo_set_line_width(cr, h * 0.007);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void DrawBlackboard(const BackgroundDrawing& s, cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, s.accent);  // the wooden frame
    cairo_fill(cr);
    const double frame = h * 0.045;
    cairo_rectangle(cr, frame, frame, w - 2 * frame, h - 2 * frame);
    // The top colour fills a disc of 0.2 h in the middle and fades towards the bottom colour at
    // 0.6 w. At 1600 x 720 that is 144 to 960 units, while the board's corners lie about 835 units
    // out, so they stop short of the full bottom colour.
    cairo_pattern_t* board = cairo_pattern_create_radial(w / 2, h / 2, h * 0.2, w / 2, h / 2, w * 0.6);
    cairo_pattern_add_color_stop_rgb(board, 0, s.top.r, s.top.g, s.top.b);
    cairo_pattern_add_color_stop_rgb(board, 1, s.bottom.r, s.bottom.g, s.bottom.b);
    cairo_set_source(cr, board);
    cairo_fill(cr);
    cairo_pattern_destroy(board);
    Scatter scatter(3);
    for (int i = 0; i < 9; ++i) {  // old chalk smudges
        const double x = scatter.Next() * w, y = scatter.Next() * h;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, h * 0.25, h * 0.06);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The current path is not part of cairo's saved state, so the squashed circle survives as
        // an ellipse while the translation and scale are undone. Without the restore they would
        // pile up from one smudge to the next.
        cairo_restore(cr);
        SetColour(cr, kWhite, 0.025);
        cairo_fill(cr);
    }
    // The tray's lower edge is at h - 1.6 frame + 0.6 frame = h - frame, exactly where the bottom
    // of the frame begins.
    cairo_rectangle(cr, frame, h - frame * 1.6, w - 2 * frame, frame * 0.6);  // chalk tray
    SetColour(cr, s.accent.Darker(0.2));
    cairo_fill(cr);
}

void DrawFelt(const BackgroundDrawing& s, cairo_t* cr, double w, double h) {
    cairo_pattern_t* felt = cairo_pattern_create_radial(w / 2, h / 2, h * 0.1, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgb(felt, 0, s.top.r, s.top.g, s.top.b);
    cairo_pattern_add_color_stop_rgb(felt, 1, s.bottom.r, s.bottom.g, s.bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    cairo_pattern_destroy(felt);
    for (double x = 30; x < w; x += 60) {
        for (double y = 30; y < h; y += 60) {
            cairo_new_sub_path(cr);
            // Odd rows shift by half the 60-unit spacing to stagger the dots. For y = 90, 90 / 60
            // truncates to 1, so the row moves 30 to the right; y = 30 gives 0 and stays put.
            cairo_arc(cr, x + (static_cast<int>(y / 60) % 2) * 30, y, 3, 0, 2 * kPi);
        }
    }
    SetColour(cr, s.accent, 0.18);
    cairo_fill(cr);
}

}  // namespace

// Built on the first call and kept until the program ends, so references into it stay valid. Each
// row gives name, scene, top, bottom, accent and foreground in that order. Only the meadow painter
// reads the last flag.
const std::vector<BackgroundDrawing>& BackgroundTable() {
    static const std::vector<BackgroundDrawing> table = {
        {"BG_Meadow", Scene::Meadow, kSky, Colour::Hex(0xE6F7FF), kGrass, true},
        {"BG_Menu", Scene::Meadow, Colour::Hex(0xA9E4FF), Colour::Hex(0xFFF4D6), Colour::Hex(0x8EDB6A), true},
        {"BG_Shapes", Scene::Meadow, kSky, Colour::Hex(0xE6F7FF), kGrass, false},
        {"BG_Memory", Scene::Meadow, Colour::Hex(0xB9A8FF), Colour::Hex(0xFFE3F1), Colour::Hex(0x7FD8A0), true},
        {"BG_Read", Scene::Paper, Colour::Hex(0xFFF8E7), Colour::Hex(0xFFEFD0), kOrange, true},
        {"BG_Write", Scene::Paper, Colour::Hex(0xF1F8FF), Colour::Hex(0xDDEEFF), kBlue, true},
        {"BG_Spell", Scene::Paper, Colour::Hex(0xF3FFF0), Colour::Hex(0xDDF5D5), kGreen, true},
        {"BG_Cards", Scene::Paper, Colour::Hex(0xF7F0FF), Colour::Hex(0xE6DAFF), kPurple, true},
        {"BG_Match", Scene::Paper, Colour::Hex(0xFFFBEA), Colour::Hex(0xFFF0B8), kPink, true},
        {"BG_Parent", Scene::Paper, Colour::Hex(0xEFFBFA), Colour::Hex(0xD3F2EF), kTeal, true},
        {"BG_Blackboard", Scene::Blackboard, Colour::Hex(0x35594A), Colour::Hex(0x213B31), Colour::Hex(0xB07A4F), true},
        {"BG_Board", Scene::Felt, Colour::Hex(0x9BE3A6), Colour::Hex(0x5CBF77), kWhite, true},
        {"BG_Spot", Scene::Felt, Colour::Hex(0x5FD3C7), Colour::Hex(0x2A9D92), kWhite, true},
    };
    return table;
}

void DrawBackground(const BackgroundDrawing& drawing, const Canvas& canvas) {
    const double w = canvas.width(), h = canvas.height();
    switch (drawing.scene) {
        case Scene::Meadow: DrawMeadow(drawing, canvas.cr(), w, h); break;
        case Scene::Paper: DrawPaper(drawing, canvas.cr(), w, h); break;
        case Scene::Blackboard: DrawBlackboard(drawing, canvas.cr(), w, h); break;
        case Scene::Felt: DrawFelt(drawing, canvas.cr(), w, h); break;
    }
}

// Puts every field of the record into the text, so a change to a colour or flag shows up in it.
// The stream's default six significant digits are enough to tell apart 8-bit colour levels, which
// differ by 1/255, about 0.0039. A field added to the record has to be added here too.
std::string Describe(const BackgroundDrawing& s) {
    std::ostringstream text;
    text << s.name << '|' << static_cast<int>(s.scene) << '|' << s.top.r << ',' << s.top.g << ',' << s.top.b << '|'
         << s.bottom.r << ',' << s.bottom.g << ',' << s.bottom.b << '|' << s.accent.r << ',' << s.accent.g << ','
         << s.accent.b << '|' << s.foreground;
    return text.str();
}

}  // namespace meadow::assetgen
