#pragma once
// The five shapes of the shapes game, in the order the game and the thought bubble count them.
// Each name is also the sprite of its card and of the bubble's icon; the target shows the name
// followed by "_Outline".

#include <array>
#include <string>

namespace meadow {

inline constexpr std::size_t kShapeCount = 5;
using ShapeNames = std::array<std::string, kShapeCount>;

inline ShapeNames AllShapeNames() { return {"Equilateraltriangle", "Circle", "Rectangle", "RegularHexagon", "Squre"}; }

inline std::string OutlineOf(const std::string& shape) { return shape + "_Outline"; }

}  // namespace meadow
