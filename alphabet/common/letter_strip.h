#pragma once
// The letter tiles and the strip of letter buttons that the read and write screens share.
//
// A tile (the template m_prfb_Alphabet) is a pastel sprite with its letter on it and a collider.
// The strip holds one tile per letter in two rows of 13 along the top of the screen, so 26 tiles
// stay big enough for a child's finger from 4:3 to 16:9; the chosen tile grows 1.5 times and a
// glow (the highlighter) sits behind it.

#include <string>
#include <vector>

#include "alphabet/common/letter_ids.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

namespace meadow {

inline constexpr int kLetterStripColumns = 13;
inline constexpr Vec3 kChosenTileScale{1.5f, 1.5f, 1};

// One tile: the object "Alphabet" with a Sprite, a child label "Label" and a box collider.
Template LetterTileTemplate();
Sprite* LetterTileSprite(GameObject& tile);
Label* LetterTileLabel(GameObject& tile);

struct LetterStrip {
    Table* table = nullptr;           // m_Table: lays the tiles out, 13 to a row
    GameObject* highlighter = nullptr;  // m_Highligher, hidden until a letter is chosen
};

// The strip along the top of the screen, across its whole width.
LetterStrip AddLetterStrip(GameObject& ui);

// The width of one cell of the strip: the width of the nearest widget on or above the table over
// 13 cells a row (and half a cell to spare for the grown tile), at most the widest tile.
int LetterStripCellWidth(const Table& table);
// Sizes a strip tile to its cell: the sprite a little narrower than the cell, the collider the
// whole cell, so neighbouring tiles leave no gap and never overlap.
void FitTileToStripCell(GameObject& tile, int cellWidth);
// Where the highlighter goes for `tile`: on it, in the space of the strip's parent.
Vec3 HighlighterPositionFor(const Table& table, const GameObject& tile);

// A strip button made from `tile` under the strip: named for its place, at the strip's origin,
// full size and fully transparent (the screens fade it in), with the background of `letter`
// (lower case), `text` on it, and sized to its cell. Null when the template makes nothing.
GameObject* AddStripButton(const Template& tile, Table& table, StripPlace place, const std::string& letter,
                           const std::string& text, int cellWidth);
// The strip laid out again (the chosen button already at its size) and the highlighter on `chosen`.
void MarkStripButton(Table& table, GameObject& highlighter, const GameObject& chosen);
// `chosen` at the chosen size at once, the other buttons back to theirs, then marked.
void ChooseStripButton(Table& table, GameObject& highlighter, const std::vector<GameObject*>& buttons,
                       GameObject& chosen);
// The arrows for strip position `index` of `count`: only the next one at the first, only the
// previous one at the last, both between.
void ShowStripArrows(GameObject& previous, GameObject& next, int index, int count);

}  // namespace meadow
