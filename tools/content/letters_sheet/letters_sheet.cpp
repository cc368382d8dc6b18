// Draws every letter of a letter set on handwriting lines, with the dotted guide, the checkpoints and the
// demonstration's start markers, to one PNG for a person to look over.
//   letters_sheet <letters.json> <out.png> [cell size in pixels]
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "data/content/strokes/letter_checkpoints.h"
#include "data/content/strokes/letter_demonstration.h"
#include "data/content/strokes/letter_guide.h"

namespace {

using meadow::BoxSize;
using meadow::LetterBox;
using meadow::StrokePoint;

// Cells per row of the sheet; main derives both the page width and each letter's position from it.
constexpr int kColumns = 13;
constexpr double kPi = 3.14159265358979323846;

// Box coordinates have y upwards; the page has y downwards.
struct Cell {
    // The context is borrowed from main. `left` and `top` are page pixels and `size` is the side
    // of the square, so with top 220 and size 220 a point at y 0 lands on page y 440, the cell's
    // bottom edge, and one at y 220 on its top edge.
    cairo_t* cr;
    double left, top, size;
    void MoveTo(StrokePoint p) const { cairo_move_to(cr, left + p.x, top + size - p.y); }
    void LineTo(StrokePoint p) const { cairo_line_to(cr, left + p.x, top + size - p.y); }
    void Circle(StrokePoint p, double radius) const {
        // Without a new sub-path cairo would join the current point to the start of the arc with a
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, left + p.x, top + size - p.y, radius, 0, 2 * kPi);
    }
};

void DrawLines(const Cell& cell, const LetterBox& box) {
    const meadow::LetterFrame& frame = box.Frame();
    const float lines[] = {frame.descender, frame.baseline, frame.xHeight, frame.capHeight};
    for (float line : lines) {
        double y = cell.top + cell.size - box.LineY(line);
        cairo_move_to(cell.cr, cell.left + 4, y);
        cairo_line_to(cell.cr, cell.left + cell.size - 4, y);
        double dashes[] = {6, 4};
        // A dash count of 0 gives a solid line, so only the x-height line is dashed. The exact
        // float comparisons hold because `line` is a copy of the same frame field.
        cairo_set_dash(cell.cr, dashes, line == frame.xHeight ? 2 : 0, 0);
        cairo_set_source_rgb(cell.cr, line == frame.baseline ? 0.45 : 0.7, 0.7, 0.85);
        cairo_set_line_width(cell.cr, 1);
        cairo_stroke(cell.cr);
    }
    // The dash pattern stays in the cairo context, so it is cleared here to keep the strokes drawn
    // next solid.
    cairo_set_dash(cell.cr, nullptr, 0, 0);
}

// Lays down the pale, wide body of the letter that the guide and markers are drawn over. The round
// caps and joins set here stay in the context and also shape the later strokes of this cell.
void DrawShape(const Cell& cell, const LetterBox& box, double width) {
    cairo_set_source_rgb(cell.cr, 0.86, 0.90, 0.98);
    cairo_set_line_width(cell.cr, width);
    cairo_set_line_cap(cell.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cell.cr, CAIRO_LINE_JOIN_ROUND);
    for (const meadow::Polyline& stroke : box.Strokes()) {
        cell.MoveTo(stroke.Front());
        // The first point is visited twice, by the move and by the first line. With round caps, a
        // stroke whose points all coincide therefore still shows as a dot.
        for (StrokePoint p : stroke.Points()) cell.LineTo(p);
        cairo_stroke(cell.cr);
    }
}

void DrawGuide(const Cell& cell, const LetterBox& box) {
    cairo_set_source_rgb(cell.cr, 0.35, 0.35, 0.45);
    cairo_set_line_width(cell.cr, 3);
    for (const auto& stroke : meadow::LetterGuide(box, meadow::DefaultGuideStyle(box))) {
        for (const meadow::Dash& dash : stroke) {
            // Each dash goes through its centre point, so it can bend with the stroke instead of
            // cutting straight across a curve.
            cell.MoveTo(dash.start);
            cell.LineTo(dash.centre);
            cell.LineTo(dash.end);
            cairo_stroke(cell.cr);
        }
    }
}

void DrawCheckpoints(const Cell& cell, const LetterBox& box) {
    float spacing = meadow::DefaultCheckpointSpacing(box);
    auto checkpoints = meadow::LetterCheckpoints(box, spacing);
    cairo_set_line_width(cell.cr, 1.5);
    for (const meadow::Checkpoint& checkpoint : checkpoints) {
        // The colour shifts from red towards green with the stroke number: stroke 0 gets (0.9,
        // 0.3) for red and green, stroke 2 gets (0.6, 0.6).
        double hue = 0.15 * checkpoint.stroke;
        cairo_set_source_rgba(cell.cr, 0.9 - hue, 0.3 + hue, 0.2, 0.9);
        // A quarter of the spacing as radius makes circles half a spacing wide, so neighbours a
        // full spacing apart stay separate.
        cell.Circle(checkpoint.at, spacing / 4);
        cairo_stroke(cell.cr);
    }
    char count[16];
    std::snprintf(count, sizeof count, "%zu", checkpoints.size());
    cairo_set_source_rgb(cell.cr, 0.5, 0.5, 0.5);
    cairo_set_font_size(cell.cr, cell.size / 12);
    cairo_move_to(cell.cr, cell.left + 6, cell.top + cell.size / 10);
    cairo_show_text(cell.cr, count);
}

void DrawStarts(const Cell& cell, const LetterBox& box) {
    for (const meadow::DemoRow& row : meadow::LetterDemonstration(box, meadow::DefaultDemoDotSpacing(box))) {
        // Each row needs at least one dot, as the first is read before the size is looked at.
        const meadow::DemoDot& first = row.dots.front();
        cairo_set_source_rgb(cell.cr, 0.1, 0.65, 0.2);
        cell.Circle(first.at, 5);
        cairo_fill(cell.cr);
        // An arrow from the marker in the direction of travel.
        if (row.dots.size() > 1) {
            // The angle is measured in box coordinates, so 90 degrees puts the tip 16 units above
            // the dot; Cell does the flip to the page when the line is drawn.
            double a = first.angleDegrees * kPi / 180, reach = 16;
            StrokePoint tip{first.at.x + static_cast<float>(std::cos(a) * reach),
                            first.at.y + static_cast<float>(std::sin(a) * reach)};
            cairo_set_line_width(cell.cr, 2);
            cell.MoveTo(first.at);
            cell.LineTo(tip);
            cairo_stroke(cell.cr);
        }
        char number[8];
        std::snprintf(number, sizeof number, "%d", row.stroke);
        cairo_set_font_size(cell.cr, cell.size / 14);
        cairo_text_extents_t extents;
        cairo_text_extents(cell.cr, number, &extents);
        // Text is drawn from the left end of its baseline, so half the width to the left and half
        // the height down centres the number on the marker.
        cairo_move_to(cell.cr, cell.left + row.marker.x - extents.width / 2,
                      cell.top + cell.size - row.marker.y + extents.height / 2);
        cairo_show_text(cell.cr, number);
    }
}

}  // namespace

// Returns 2 for missing arguments, 1 when an exception is caught or the PNG cannot be written, and
// 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <letters.json> <out.png> [cell size]\n", argv[0]);
        return 2;
    }
    try {
        meadow::LetterStrokes set = meadow::LetterStrokes::FromFile(argv[1]);
        double cellSize = argc > 3 ? std::atof(argv[3]) : 220;
        std::string letters = set.Letters();
        // Rounds up so that a part-filled last row gets its space: 26 letters give 38 / 13 = 2
        // rows, 27 give 39 / 13 = 3.
        int rows = (static_cast<int>(letters.size()) + kColumns - 1) / kColumns;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(cellSize * kColumns),
                                                              static_cast<int>(cellSize * rows));
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (size_t i = 0; i < letters.size(); ++i) {
            // Remainder and quotient give column and row: at size 220, index 15 is column 2 of row
            // 1, so left is 440 and top 220.
            Cell cell{cr, cellSize * static_cast<double>(i % kColumns), cellSize * static_cast<double>(i / kColumns),
                      cellSize};
            LetterBox box(set, letters[i], BoxSize{static_cast<float>(cellSize), static_cast<float>(cellSize)});
            // The half-pixel offset centres the one-pixel border on whole pixels, which keeps it
            // crisp.
            cairo_rectangle(cr, cell.left + 0.5, cell.top + 0.5, cellSize - 1, cellSize - 1);
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // The order is the layering: the wide letter shape would cover the guide, checkpoints
            // and start markers if it came after them.
            DrawLines(cell, box);
            DrawShape(cell, box, box.CapHeight() * 0.14);
            DrawGuide(cell, box);
            DrawCheckpoints(cell, box);
            DrawStarts(cell, box);
        }
        // The status is kept so that the context and surface are released on both the success and
        // the failure path.
        cairo_status_t status = cairo_surface_write_to_png(surface, argv[2]);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "cannot write %s: %s\n", argv[2], cairo_status_to_string(status));
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
