#pragma once
// The house adverts: pictures of this app's own games, composed from its backgrounds, logos and
// menu tiles, for the memory suite's advert overlay (atlas "Adverts").

#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/noto.h"

namespace meadow::assetgen {

struct HouseAdvertDrawing {
    std::string name;
    std::string background;          // a background of BackgroundTable()
    std::string logo;                // a sprite of SpriteTable()
    std::vector<std::string> tiles;  // sprites of SpriteTable(), in a row under the logo
    std::string caption;
};

inline constexpr int kHouseAdvertWidth = 900;
inline constexpr int kHouseAdvertHeight = 560;

const std::vector<HouseAdvertDrawing>& HouseAdvertTable();

// Draws the advert; throws when a part it names is not in its table.
void DrawHouseAdvert(const HouseAdvertDrawing& drawing, const Canvas& canvas, const NotoLibrary& noto);

// The advert and every part it is drawn from, for the stamp fingerprint; and the Noto icons used.
std::string Describe(const HouseAdvertDrawing& drawing);
std::vector<std::string> IconsOf(const HouseAdvertDrawing& drawing);

}  // namespace meadow::assetgen
