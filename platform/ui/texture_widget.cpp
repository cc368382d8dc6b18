/*
 * Adds one quad at the widget's world corners, tinted with DrawColor. Nothing is added when
 * neither source is named or the tint's alpha is 0 or less.
 */
#include "platform/ui/texture_widget.h"

#include "platform/core/game_object.h"
#include "platform/render/draw_collector.h"

namespace meadow {

void TextureWidget::CollectDraws(DrawCollector& collector) {
    const bool fromTarget = !renderTarget.empty();
    if (!fromTarget && texturePath.empty()) return;
    const Color c = DrawColor(collector);
    if (c.a <= 0) return;
    Vec3 corners[4];
    GetWorldCorners(corners);
    collector.AddQuad(fromTarget ? DrawSource::RenderTarget : DrawSource::Texture, fromTarget ? renderTarget : texturePath,
                      corners, uvRect, c, depth);
}

}  // namespace meadow
