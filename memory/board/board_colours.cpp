/*
 * Looks a colour up in a fixed table of sprite names, one row per board colour.
 */
#include "memory/board/board_colours.h"

#include <array>

namespace meadow {
namespace {

// The match is exact, so a yellow written as 0.92 would find no row.
constexpr std::array<BoardColour, 6> kBoardColours = {{
    {{1, 0, 0, 1}, "colour-circle-red", "tokens-red", "Dice-Red"},
    {{0, 0, 1, 1}, "colour-circle-blue", "tokens-blue", "Dice-Blue"},
    {{0, 1, 0, 1}, "colour-circle-green", "tokens-green", "Dice-Green"},
    {{1, 0.92156863f, 0.015686275f, 1}, "colour-circle-yellow", "tokens-yellow", "Dice-Yellow"},
    {{0.5f, 0.5f, 0.5f, 1}, "colour-circle-gray", "tokens-gray", "Dice-Gray"},
    {{0, 0, 0, 1}, "colour-circle-black", "tokens-black", "Dice-Black"},
}};

}  // namespace

// The result points into the constant table, so callers may keep it.
const BoardColour* FindBoardColour(Color color) {
    for (const BoardColour& entry : kBoardColours)
        if (entry.color == color) return &entry;
    return nullptr;
}

}  // namespace meadow
