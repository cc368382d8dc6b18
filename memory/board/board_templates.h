#pragma once
// The templates the board makes its pieces, player panels and podium rows from, with their
// layout numbers.

#include "platform/core/template.h"

namespace meadow {

// A piece: the cover ("ChessButton") over its colour circle ("ColorBg"), hidden and clear.
Template ChessPieceTemplate();
// A player panel: avatar, name, count, die, arrow, highlight, computer backdrop and crown.
Template ChessPlayerTemplate();
// A podium row: medal, avatar, name and tokens.
Template PodiumRowTemplate();

}  // namespace meadow
