/*
 * Emits the widget as one flat quad between its world corners, or nothing when its drawn colour is
 * fully transparent.
 */
#include "platform/ui/color_widget.h"

#include "platform/render/draw_collector.h"

namespace meadow {

void ColorWidget::CollectDraws(DrawCollector& collector) {
    const Color c = DrawColor(collector);
    if (c.a <= 0) return;
    Vec3 corners[4];
    GetWorldCorners(corners);
    collector.AddQuad(DrawSource::Color, "", corners, {0, 0, 1, 1}, c, depth);
}

}  // namespace meadow
