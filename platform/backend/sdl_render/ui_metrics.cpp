#include "platform/backend/sdl_render/ui_metrics.h"

#include <cmath>
#include <map>
#include <string>

#include "platform/backend/sdl_render/png_size.h"
#include "platform/backend/sdl_render/ttf_fonts.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/sprite_atlas.h"

namespace meadow {
namespace {

class FileSpriteAtlas : public SpriteAtlas {
public:
    explicit FileSpriteAtlas(const AssetLookup& assets) : m_sprite(assets.sprite), m_names(assets.spriteNames) {}

    std::optional<Vec2> SpriteSize(std::string_view name) const override {
        if (auto it = m_sizes.find(name); it != m_sizes.end()) return it->second;
        std::optional<Vec2> size;
        if (auto path = m_sprite ? m_sprite(name) : std::nullopt) size = PngSize(*path);
        m_sizes.emplace(std::string(name), size);
        return size;
    }
    std::vector<std::string> SpriteNames() const override {
        return m_names ? m_names() : std::vector<std::string>{};
    }

private:
    AssetLookup::Finder m_sprite;
    std::function<std::vector<std::string>()> m_names;
    mutable std::map<std::string, std::optional<Vec2>, std::less<>> m_sizes;
};

class TtfFontMetrics : public FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<TtfFonts> fonts) : m_fonts(std::move(fonts)) {}

    float Measure(std::string_view utf8, float size, bool bold) const override {
        if (!m_fonts->ok()) return m_fallback.Measure(utf8, size, bold);
        // Measured at a whole pixel size and scaled, as the renderer draws it. Labels lay out the
        // same words again and again (wrapping tries them line by line): each is measured once.
        const int pixels = std::max(1, static_cast<int>(std::lround(size)));
        if (m_widths.size() > kMostWidths) m_widths.clear();
        auto [it, fresh] = m_widths.try_emplace({std::string(utf8), pixels * 2 + (bold ? 1 : 0)}, 0.0f);
        if (fresh) it->second = m_fonts->Measure(utf8, pixels, bold).x;
        return it->second * (size / static_cast<float>(pixels));
    }

    // The height the renderer gives one line, so a label's box holds its text unsquashed.
    float LineHeight(float size) const override {
        if (!m_fonts->ok()) return m_fallback.LineHeight(size);
        const int pixels = std::max(1, static_cast<int>(std::lround(size)));
        auto [it, fresh] = m_lineHeights.try_emplace(pixels, 0.0f);
        if (fresh) it->second = m_fonts->Measure("Ag", pixels, false).y;
        return it->second * (size / static_cast<float>(pixels));
    }

private:
    static constexpr std::size_t kMostWidths = 8192;

    std::shared_ptr<TtfFonts> m_fonts;
    mutable std::map<int, float> m_lineHeights;
    mutable std::map<std::pair<std::string, int>, float> m_widths;  // by text and pixel size (and bold)
    ApproximateFontMetrics m_fallback;
};

}  // namespace

void InstallUiMetrics(World& world, const AssetLookup& assets, std::shared_ptr<TtfFonts> fonts) {
    SpriteAtlas::Install(world, std::make_shared<FileSpriteAtlas>(assets));
    if (!fonts) fonts = std::make_shared<TtfFonts>(FindAndika(assets.fontFolder));
    FontMetrics::Install(world, std::make_shared<TtfFontMetrics>(std::move(fonts)));
}

}  // namespace meadow
