/*
 * Draws the icon with cairo in layers: a rounded square filled with a gradient, then three crayon
 * pictures over it. One flag carries the outcome to the end: a crayon that fails to load clears
 * it, the remaining ones are still drawn, and the PNG is then not written.
 */
#include "tools/web/app_icon.h"

#include <cairo.h>

#include <cmath>
#include <string>

bool WriteAppIcon(const std::filesystem::path& assets, const std::filesystem::path& png, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const double s = size, r = s * 0.2;
    // Four quarter arcs run clockwise from the top right corner; cairo joins them with the
    // straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, s - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, s - r, s - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, s - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_pattern_t* meadow = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(meadow, 0, 0.66, 0.87, 0.98);
    // The same blue at 0 and 0.55 and green from 0.56 make a near-sharp horizon instead of a long
    // blend.
    cairo_pattern_add_color_stop_rgb(meadow, 0.55, 0.66, 0.87, 0.98);
    cairo_pattern_add_color_stop_rgb(meadow, 0.56, 0.49, 0.77, 0.42);
    cairo_pattern_add_color_stop_rgb(meadow, 1, 0.36, 0.64, 0.31);
    cairo_set_source(cr, meadow);
    cairo_fill(cr);
    cairo_pattern_destroy(meadow);

    bool ok = true;
    const char* crayons[] = {"Crayon_Blue", "Crayon_Red", "Crayon_Yellow"};
    for (int i = 0; i < 3; ++i) {
        const std::string file = (assets / "Atlases" / "Letters" / (std::string(crayons[i]) + ".png")).string();
        cairo_surface_t* crayon = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(crayon) != CAIRO_STATUS_SUCCESS) {
            ok = false;
            cairo_surface_destroy(crayon);
            continue;
        }
        const double w = cairo_image_surface_get_width(crayon), h = cairo_image_surface_get_height(crayon);
        // Fanned from their ends at the bottom, tips up and apart.
        const double scale = s * 0.6 / h;
        cairo_save(cr);
        // The bottom centre of each picture sits on this pivot, and the turns are -0.5, 0 and 0.5
        // radians. At size 512 a crayon is 307.2 pixels tall.
        cairo_translate(cr, s / 2, s * 0.86);
        cairo_rotate(cr, (i - 1) * 0.5);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, crayon, -w / 2, -h);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(crayon);
    }
    ok = ok && cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return ok;
}
