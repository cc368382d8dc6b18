/*
 * Lays out the PNG files found below the Atlases folder as a labelled grid of thumbnails and saves
 * it as one image. FindImages collects and sorts the files, and WriteContactSheet sizes a canvas
 * to fit them, draws each into its cell and returns how many were found.
 */
#include "tools/assetgen/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace meadow::assetgen {
namespace {

constexpr int kCellWidth = 176;
constexpr int kImageBox = 140;
constexpr int kLabelHeight = 30;
constexpr int kColumns = 12;

struct Entry {
    std::filesystem::path file;
    std::string label;
};

std::vector<Entry> FindImages(const std::filesystem::path& atlases) {
    std::vector<Entry> entries;
    // A missing folder yields an empty list; the directory iterator would throw.
    if (!std::filesystem::is_directory(atlases)) return entries;
    for (const auto& item : std::filesystem::recursive_directory_iterator(atlases)) {
        if (item.is_regular_file() && item.path().extension() == ".png") {
            entries.push_back({item.path(), item.path().stem().string()});
        }
    }
    // Directory order is unspecified, so sorting by path keeps the layout steady between runs.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.file < b.file; });
    return entries;
}

}  // namespace

int WriteContactSheet(const std::filesystem::path& root, const std::filesystem::path& out) {
    const std::vector<Entry> entries = FindImages(root / "Atlases");
    // Rounds up: 25 images give 36 / 12 = 3 rows. No images still give one row, so the canvas has
    // a height.
    const int rows = std::max(1, static_cast<int>((entries.size() + kColumns - 1) / kColumns));
    const int cellHeight = kImageBox + kLabelHeight + 10;
    const Canvas sheet(kColumns * kCellWidth, rows * cellHeight);
    cairo_t* cr = sheet.cr();
    SetColour(cr, Colour::Hex(0xF4F1EA));
    cairo_paint(cr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellWidth;
        // The integer division must happen before the cast. Image 13 goes to column 1, row 1, at x
        // = 176 and y = 180.
        const double y = static_cast<double>(i / kColumns) * cellHeight;
        cairo_surface_t* image = cairo_image_surface_create_from_png(entries[i].file.c_str());
        // An image that cannot be read leaves its cell empty but keeps its label and its place in
        // the count.
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
            // Shrinks to fit the box but never enlarges: 280 x 70 is halved to 140 x 35, while a
            // small icon keeps its size.
            const double scale = std::min(1.0, kImageBox / std::max(w, h));
            cairo_save(cr);
            cairo_translate(cr, x + (kCellWidth - w * scale) / 2, y + 6 + (kImageBox - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(image);
        std::string label = entries[i].label;
        if (label.size() > 22) label = label.substr(0, 21) + "…";
        CentredText(cr, label, x + kCellWidth / 2.0, y + kImageBox + 20, 13, palette::kInk, false);
    }
    sheet.SavePng(out);
    return static_cast<int>(entries.size());
}

}  // namespace meadow::assetgen
