/*
 * Wraps the lookups of a Resources object in lambdas that hold its address, while the font
 * folder's path is copied at once.
 */
#include "platform/backend/sdl_render/asset_lookup.h"

#include "platform/io/resources.h"

namespace meadow {

AssetLookup AssetsOf(const Resources& resources) {
    const Resources* r = &resources;
    return {[r](std::string_view name) { return r->SpritePath(name); },
            [r](std::string_view path) { return r->Resolve(path); }, resources.Root() / "Fonts",
            [r] { return r->SpriteNames(); }};
}

}  // namespace meadow
