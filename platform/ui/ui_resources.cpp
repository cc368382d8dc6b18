#include "platform/ui/ui_resources.h"

#include "platform/ui/utf8.h"

namespace meadow {
namespace {

class EmptyAtlas : public SpriteAtlas {
public:
    std::optional<Vec2> SpriteSize(std::string_view) const override { return std::nullopt; }
};

}  // namespace

const SpriteAtlas& SpriteAtlas::Of(World& world) {
    static const EmptyAtlas empty;
    const auto& atlas = UIResources::Of(world).atlas;
    return atlas ? *atlas : empty;
}

void SpriteAtlas::Install(World& world, std::shared_ptr<const SpriteAtlas> atlas) {
    auto& resources = UIResources::Of(world);
    resources.atlas = std::move(atlas);
    ++resources.generation;
}

const FontMetrics& FontMetrics::Of(World& world) {
    static const ApproximateFontMetrics approximate;
    const auto& fonts = UIResources::Of(world).fonts;
    return fonts ? *fonts : approximate;
}

void FontMetrics::Install(World& world, std::shared_ptr<const FontMetrics> metrics) {
    auto& resources = UIResources::Of(world);
    resources.fonts = std::move(metrics);
    ++resources.generation;
}

float ApproximateFontMetrics::Measure(std::string_view utf8, float size, bool bold) const {
    float width = 0;
    for (std::size_t i = 0; i < utf8.size(); i += utf8::CodePointLength(utf8, i))
        width += utf8[i] == ' ' ? size / 3 : size / 2;
    return bold ? width * 1.06f : width;
}

}  // namespace meadow
