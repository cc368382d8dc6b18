/*
 * Answers the UI's questions about sprite sizes and text widths from tables loaded beforehand.
 * InstallWebUiMetrics gives the world one object for each: the atlas resolves a sprite name to a
 * file and looks its size up by relative path, and the font metrics ask the table first and an
 * approximation second.
 */
#include "platform/backend/web/web_metrics.h"

#include <algorithm>
#include <cmath>

#include "platform/io/log.h"
#include "platform/io/resources.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/sprite_atlas.h"

namespace meadow {
namespace {

class IndexedSpriteAtlas : public SpriteAtlas {
public:
    IndexedSpriteAtlas(const Resources& resources, std::shared_ptr<const AssetIndex> index)
        : m_resources(resources), m_index(std::move(index)) {}

    std::optional<Vec2> SpriteSize(std::string_view name) const override {
        const auto file = m_resources.SpritePath(name);
        if (!file) return std::nullopt;
        return m_index->PictureSize(AssetRelative(m_resources, *file));
    }
    std::vector<std::string> SpriteNames() const override { return m_resources.SpriteNames(); }

private:
    // Held by reference, so the resources must outlive the atlas installed in the world; the index
    // is shared.
    const Resources& m_resources;
    std::shared_ptr<const AssetIndex> m_index;
};

// As the desktop's metrics: measured at a whole pixel size and scaled.
class TableFontMetrics : public FontMetrics {
public:
    explicit TableFontMetrics(std::shared_ptr<const FontTable> table) : m_table(std::move(table)) {}

    float Measure(std::string_view utf8, float size, bool bold) const override {
        // At least 1, since a size such as 0.3 rounds to 0 and would be divided by below. For size
        // 14.4 the table is asked at 14, and a width of 70 becomes 70 * 14.4 / 14 = 72.
        const int pixels = std::max(1, static_cast<int>(std::lround(size)));
        if (m_table)
            if (auto width = m_table->Measure(utf8, pixels, bold))
                return static_cast<float>(*width) * (size / static_cast<float>(pixels));
        // The text is part of the key, so each different text is reported once.
        log::WarningOnce("unmeasured text:" + std::string(utf8),
                         "the font table cannot measure '" + std::string(utf8) + "'; its width is a guess");
        return m_fallback.Measure(utf8, size, bold);
    }

    // Rounds and scales like Measure, but falls back without a log entry.
    float LineHeight(float size) const override {
        const int pixels = std::max(1, static_cast<int>(std::lround(size)));
        if (m_table)
            if (auto height = m_table->LineHeight(pixels))
                return static_cast<float>(*height) * (size / static_cast<float>(pixels));
        return m_fallback.LineHeight(size);
    }

private:
    std::shared_ptr<const FontTable> m_table;
    ApproximateFontMetrics m_fallback;
};

}  // namespace

// Works on the path text alone, without touching the disk, and with forward slashes: under the
// root /assets, /assets/ui/a.png becomes ui/a.png. Clip lengths are looked up by this same key.
std::string AssetRelative(const Resources& resources, const std::filesystem::path& file) {
    return file.lexically_relative(resources.Root()).generic_string();
}

void InstallWebUiMetrics(World& world, const Resources& resources, std::shared_ptr<const AssetIndex> index,
                         std::shared_ptr<const FontTable> fonts) {
    SpriteAtlas::Install(world, std::make_shared<IndexedSpriteAtlas>(resources, std::move(index)));
    FontMetrics::Install(world, std::make_shared<TableFontMetrics>(std::move(fonts)));
}

}  // namespace meadow
