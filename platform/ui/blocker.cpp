#include "platform/ui/blocker.h"

#include "platform/core/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_collider.h"

namespace meadow {
namespace {
// Far larger than any screen in UI units, whatever the aspect.
constexpr float kBlockerSize = 100000;
// Below every widget of the overlay, above everything in lower panels.
constexpr int kBlockerDepth = -kPanelDepthStride / 2;
}  // namespace

GameObject& AddBlocker(Panel& overlay) {
    GameObject& blocker = overlay.gameObject().AddChild("Blocker");
    blocker.SetLayer(overlay.gameObject().layer());
    blocker.transform().SetSiblingIndex(0);
    auto* widget = blocker.AddComponent<Widget>();
    widget->depth = kBlockerDepth;
    widget->SetDimensions(kBlockerSize, kBlockerSize);
    ResizeCollider(*widget);
    return blocker;
}

}  // namespace meadow
