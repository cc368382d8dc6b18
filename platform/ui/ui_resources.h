#pragma once
// The per-world home of what the backend installs for the UI: the sprite atlas and the font
// metrics. The generation changes on every install, so widgets know to look things up again.
// A world's systems live as long as the world, so widgets may keep a pointer to this.

#include <cstdint>
#include <memory>

#include "platform/core/world.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/sprite_atlas.h"

namespace meadow {

class UIResources : public WorldSystem {
public:
    static UIResources& Of(World& world) { return world.System<UIResources>(); }

    // The installed ones, else an atlas without sprites and approximate metrics.
    const SpriteAtlas& atlas() const;
    const FontMetrics& fonts() const;
    std::uint64_t generation() const { return m_generation; }

    void Install(std::shared_ptr<const SpriteAtlas> atlas);
    void Install(std::shared_ptr<const FontMetrics> fonts);

private:
    std::shared_ptr<const SpriteAtlas> m_atlas;
    std::shared_ptr<const FontMetrics> m_fonts;
    std::uint64_t m_generation = 0;
};

}  // namespace meadow
