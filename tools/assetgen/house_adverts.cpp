/*
 * Composes advert pictures out of drawings that other tables already hold. A table entry names a
 * background, a logo and some tiles; DrawHouseAdvert looks each one up, draws it at its own size
 * on a separate canvas and scales it into place, painting from back to front. Describe and IconsOf
 * follow the same names, so the fingerprint text takes in the parts' own descriptions.
 */
#include "tools/assetgen/house_adverts.h"

#include <stdexcept>

#include "tools/assetgen/backgrounds.h"
#include "tools/assetgen/sprite_art.h"

namespace meadow::assetgen {
namespace {

using namespace palette;

// Where the parts go, as shares of the advert's size.
constexpr double kLogoTop = 0.04, kLogoHeight = 0.36;
constexpr double kTilesTop = 0.42, kTileSize = 0.34, kTileGap = 0.04;
constexpr double kCaptionMiddle = 0.88, kCaptionSize = 0.075;
constexpr double kFrame = 0.035;  // the rounded frame round the whole picture

// Searches by name and throws when there is no match, so a misspelt part stops the work rather
// than leaving a hole in the picture.
const SpriteDrawing& SpriteNamed(const std::string& name) {
    for (const SpriteDrawing& s : SpriteTable())
        if (s.name == name) return s;
    throw std::runtime_error("house advert: no sprite named " + name);
}

const BackgroundDrawing& BackgroundNamed(const std::string& name) {
    for (const BackgroundDrawing& b : BackgroundTable())
        if (b.name == name) return b;
    throw std::runtime_error("house advert: no background named " + name);
}

// Paints `source` scaled into the box (x, y, w, h) of `target`.
void Paint(const Canvas& target, const Canvas& source, double x, double y, double w, double h) {
    cairo_t* cr = target.cr();
    cairo_save(cr);
    // Moving before scaling keeps x and y in the target's units; the source can then be painted at
    // (0, 0).
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / source.width(), h / source.height());
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PaintSprite(const Canvas& target, const NotoLibrary& noto, const std::string& name, double x, double y,
                 double w, double h) {
    const SpriteDrawing& sprite = SpriteNamed(name);
    const Canvas part(sprite.width, sprite.height);
    DrawSprite(sprite, part, noto);
    Paint(target, part, x, y, w, h);
}

}  // namespace

const std::vector<HouseAdvertDrawing>& HouseAdvertTable() {
    static const std::vector<HouseAdvertDrawing> table = {
        {"House_Letters", "BG_Meadow", "Logo_Alphabet", {"Menu_Read", "Menu_Write_Upper", "Menu_Spell"},
         "Read, write and spell!"},
        {"House_Board", "BG_Memory", "Logo_Memory", {"Menu_Board"}, "Find the hidden colours!"},
        {"House_Spot", "BG_Memory", "Logo_Memory", {"Menu_Spot", "Menu_Tournament"}, "Spot it with your friends!"},
    };
    return table;
}

void DrawHouseAdvert(const HouseAdvertDrawing& drawing, const Canvas& c, const NotoLibrary& noto) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double frame = kFrame * h;
    // Everything up to the reset below is cut to these rounded corners.
    RoundedRectPath(cr, 0, 0, w, h, frame * 2);
    cairo_clip(cr);

    // The background's middle, as tall as the advert.
    const Canvas background(kBackgroundWidth, kBackgroundHeight);
    DrawBackground(BackgroundNamed(drawing.background), background);
    const double scale = h / kBackgroundHeight;
    // Scaled to the full height and centred, so any extra width falls off both sides: a background
    // 1000 wide after scaling, on an advert of 900, starts at -50.
    Paint(c, background, (w - kBackgroundWidth * scale) / 2, 0, kBackgroundWidth * scale, h);

    const SpriteDrawing& logo = SpriteNamed(drawing.logo);
    // The width follows the sprite's own proportions. At a height of 560 the logo is 201.6 tall,
    // and one twice as wide as tall becomes 403.2 wide.
    const double logoHeight = kLogoHeight * h, logoWidth = logoHeight * logo.width / logo.height;
    PaintSprite(c, noto, drawing.logo, (w - logoWidth) / 2, kLogoTop * h, logoWidth, logoHeight);

    const double tile = kTileSize * h, gap = kTileGap * w;
    // Three tiles at 900 by 560: 3 * 190.4 + 2 * 36 = 643.2, so the row starts at 128.4.
    const double row = drawing.tiles.size() * tile + (drawing.tiles.size() - 1) * gap;
    double x = (w - row) / 2;
    for (const std::string& name : drawing.tiles) {
        PaintSprite(c, noto, name, x, kTilesTop * h, tile, tile);
        x += tile + gap;
    }

    CentredText(cr, drawing.caption, w / 2, kCaptionMiddle * h, kCaptionSize * h * 1.4, kWhite, true,
                kCaptionSize * h * 0.22, kInk);

    // Drops every clip on the context, including one the caller may have set.
    cairo_reset_clip(cr);
    // Set in by half the line width, so the frame's outer edge meets the picture's edge. The
    // radius of 1.5 frames plus that half gives 2 frames, the same corner as the clip.
    RoundedRectPath(cr, frame / 2, frame / 2, w - frame, h - frame, frame * 1.5);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, frame);
    cairo_stroke(cr);
}

std::string Describe(const HouseAdvertDrawing& drawing) {
    std::string text = "advert|" + drawing.name + '|' + drawing.caption + '|' + Describe(BackgroundNamed(drawing.background));
    text += '|' + Describe(SpriteNamed(drawing.logo));
    for (const std::string& tile : drawing.tiles) text += '|' + Describe(SpriteNamed(tile));
    return text;
}

// An icon used by two tiles is listed twice.
std::vector<std::string> IconsOf(const HouseAdvertDrawing& drawing) {
    std::vector<std::string> icons;
    for (const std::string& tile : drawing.tiles)
        for (const std::string& icon : IconsOf(SpriteNamed(tile))) icons.push_back(icon);
    return icons;
}

}  // namespace meadow::assetgen
