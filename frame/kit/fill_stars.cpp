/*
 * Builds a row object holding a dark and a lit sprite per star, and returns plain pointers to the
 * row and the lit sprites. The scene objects own them, so the pointers are good only while the row
 * lives.
 */
#include "frame/kit/fill_stars.h"

#include "frame/kit/scene_parts.h"

namespace meadow {

FillStars AddFillStars(GameObject& parent, const std::string& name, Vec3 at, const FillStarsLook& look) {
    FillStars stars;
    GameObject& row = parent.AddChild(name);
    row.transform().SetLocalPosition(at);
    stars.row = &row;
    const Vec2 size{look.size, look.size};
    for (int i = 0; i < 3; ++i) {
        const std::string star = "Star_" + std::to_string(i + 1);
        // Offsets of -1, 0 and 1 spacings: -110, 0 and 110 by default.
        const Vec3 place{look.spacing * static_cast<float>(i - 1), 0, 0};
        AddSprite(row, star + "_Off", "Star_Off", place, look.depth, size);
        Sprite& lit = AddSprite(row, star, "Star_On", place, look.depth + 1, size);
        lit.type = Sprite::Type::Filled;
        lit.fillDirection = Sprite::FillDirection::Horizontal;
        lit.SetFillAmount(look.fill);
        stars.lit[static_cast<std::size_t>(i)] = &lit;
    }
    return stars;
}

}  // namespace meadow
