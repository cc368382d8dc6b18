#pragma once
// The Noto Emoji vector set as shipped in the npm package @iconify-json/noto, and rendering of
// its SVG documents onto cairo with librsvg.

#include <cairo.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace meadow::assetgen {

class NotoLibrary {
public:
    // Reads icons.json of the package; throws when it is missing or not an icon set.
    static NotoLibrary Load(const std::filesystem::path& iconsJson);

    bool Has(const std::string& icon) const;
    // A standalone SVG document of the icon (aliases resolved); throws for an unknown name.
    std::string Svg(const std::string& icon) const;

private:
    struct Icon {
        std::string body;
        int width = 0, height = 0;
    };
    std::map<std::string, Icon> m_icons;
    std::map<std::string, std::string> m_aliases;  // alias -> the icon it names (the set has no flipped aliases)
};

// Draws an SVG document fitted into the box (keeping its aspect ratio); throws on bad SVG.
void RenderSvg(cairo_t* cr, std::string_view svg, double x, double y, double w, double h);

}  // namespace meadow::assetgen
