#pragma once
// The per-world home of what the backend installs for the UI: the sprite atlas and the font
// metrics. `generation` changes on every install so widgets know to measure again.

#include <cstdint>
#include <memory>

#include "platform/core/world.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/sprite_atlas.h"

namespace meadow {

class UIResources : public WorldSystem {
public:
    static UIResources& Of(World& world) { return world.System<UIResources>(); }

    std::shared_ptr<const SpriteAtlas> atlas;
    std::shared_ptr<const FontMetrics> fonts;
    std::uint64_t generation = 0;
};

}  // namespace meadow
