#include "platform/ui/ui_resources.h"

#include "platform/ui/utf8.h"

namespace meadow {
namespace {

class EmptyAtlas : public SpriteAtlas {
public:
    std::optional<Vec2> SpriteSize(std::string_view) const override { return std::nullopt; }
};

}  // namespace

const SpriteAtlas& UIResources::atlas() const {
    // One shared fallback, built on first use; it holds no state, so all worlds can use it.
    static const EmptyAtlas empty;
    return m_atlas ? *m_atlas : empty;
}

const FontMetrics& UIResources::fonts() const {
    static const ApproximateFontMetrics approximate;
    return m_fonts ? *m_fonts : approximate;
}

// Installing null brings the fallback back and still raises the generation. The old atlas loses
// this owner, so a reference from atlas() should not be kept across an install.
void UIResources::Install(std::shared_ptr<const SpriteAtlas> atlas) {
    m_atlas = std::move(atlas);
    ++m_generation;
}

void UIResources::Install(std::shared_ptr<const FontMetrics> fonts) {
    m_fonts = std::move(fonts);
    ++m_generation;
}

const SpriteAtlas& SpriteAtlas::Of(World& world) { return UIResources::Of(world).atlas(); }

void SpriteAtlas::Install(World& world, std::shared_ptr<const SpriteAtlas> atlas) {
    UIResources::Of(world).Install(std::move(atlas));
}

const FontMetrics& FontMetrics::Of(World& world) { return UIResources::Of(world).fonts(); }

void FontMetrics::Install(World& world, std::shared_ptr<const FontMetrics> metrics) {
    UIResources::Of(world).Install(std::move(metrics));
}

// Estimates half the size per code point and a third per space, with controls adding nothing. "A
// b" at size 30 is 15 + 10 + 15 = 40, or 42.4 in bold.
float ApproximateFontMetrics::Measure(std::string_view utf8, float size, bool bold) const {
    float width = 0;
    for (std::size_t i = 0; i < utf8.size(); i += utf8::CodePointLength(utf8, i))
        if (!utf8::IsControl(utf8, i)) width += utf8[i] == ' ' ? size / 3 : size / 2;
    return bold ? width * 1.06f : width;
}

}  // namespace meadow
