#pragma once
// What the build measured of the assets (web_manifest): picture sizes and clip lengths by file,
// relative to the asset folder. The page fetches pictures and sounds only when they are used, so
// the layout and the timing of the game come from here, the same numbers as on the desktop.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace meadow {

class AssetIndex {
public:
    // Nothing when the text is not an index.
    static std::optional<AssetIndex> Parse(std::string_view json);

    std::optional<Vec2> PictureSize(std::string_view file) const;
    std::optional<double> ClipLength(std::string_view file) const;

private:
    std::map<std::string, Vec2, std::less<>> m_pictures;
    std::map<std::string, double, std::less<>> m_clips;
};

}  // namespace meadow
