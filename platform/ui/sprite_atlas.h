#pragma once
// Where sprites come from. The backend installs the real atlas (built from the resources);
// until then a world knows no sprite, so every sprite draws nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace meadow {

class World;

class SpriteAtlas {
public:
    virtual ~SpriteAtlas() = default;
    // The sprite's natural size in pixels (a UI unit is a pixel at 720p); nullopt when absent.
    virtual std::optional<Vec2> SpriteSize(std::string_view name) const = 0;
    // Every sprite name, for frame animations chosen by prefix.
    virtual std::vector<std::string> SpriteNames() const { return {}; }

    static const SpriteAtlas& Of(World& world);
    static void Install(World& world, std::shared_ptr<const SpriteAtlas> atlas);
};

}  // namespace meadow
