#pragma once
// The six colours of the board and the sprites that show each: its board circle, its token and
// its die face (each also carries the colour's own symbol). Colours are told apart by exact
// equality of their four components, as the colour set gives them.

#include <string>

#include "platform/core/math.h"

namespace meadow {

struct BoardColour {
    Color color;
    const char* circleSprite;
    const char* tokenSprite;
    const char* dieSprite;
};

// The entry of a colour of Settings::GetColorArray(); nullptr for any other colour.
const BoardColour* FindBoardColour(Color color);

// The sprite a found piece shows in place of its colour.
inline constexpr const char* kFoundPieceSprite = "colour-circle-m-t";

}  // namespace meadow
