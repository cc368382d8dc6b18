#pragma once
// Three stars in a row that show a score by how far each is lit: a lit star over a dark one,
// filled from the left, so a half-earned star is half lit.
//
//   const FillStars stars = AddFillStars(card, "Stars", {0, 20, 0}, {.fill = 0});
//   stars.lit[2]->SetFillAmount(0.5f);

#include <array>
#include <string>

#include "frame/kit/look.h"
#include "platform/core/game_object.h"
#include "platform/ui/sprite.h"

namespace meadow {

struct FillStarsLook {
    float size = 100;
    float spacing = 110;
    int depth = look::kContentDepth;
    // How lit each star starts.
    float fill = 1;
};

struct FillStars {
    GameObject* row = nullptr;
    std::array<Sprite*, 3> lit{};  // "Star_1".."Star_3", over their dark stars
};

// The middle star on `at`; each star is "<name>/Star_<n>" with its dark star "Star_<n>_Off" under it.
FillStars AddFillStars(GameObject& parent, const std::string& name, Vec3 at, const FillStarsLook& look);

}  // namespace meadow
