#pragma once
// The drawn sprites: one table row per sprite (name, size, kind of art, colour, detail) and the
// few drawing functions that turn a row into a picture.

#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/noto.h"

namespace meadow::assetgen {

enum class Art {
    Tile,          // rounded square button
    Row,           // long rounded list row
    Pill,          // wide button that carries a label
    Panel,         // big cream panel with a coloured border
    RoundButton,   // round button with a white glyph (detail = glyph name)
    Ball,          // glossy coloured disc; detail = a glyph drawn on it (may be empty)
    Socket,        // an empty hollow where a found piece was
    Token,         // coin with an embossed symbol (detail = glyph; a star when empty)
    DieFace,       // white die face showing a colour and its symbol (detail = glyph)
    DieBlank,      // white die face with a question mark
    DieFrame,      // tumbling die, frame `number` of eight
    CheckBox,      // number 1 = ticked
    Shape,         // detail = shape name
    ShapeOutline,  // detail = shape name
    Star,          // number 1 = lit
    Medal,         // ribbon medal; detail = text on it (may be empty)
    Crayon,
    Chalk,
    SizeDot,       // number = width step 1..6
    Eraser,
    Duster,
    Avatar,        // detail = Noto icon on a coloured disc
    IconTile,      // detail = Noto icon (or "tiles:ABC"), text = caption
    Glow,
    Dot,
    Ring,          // highlight ring around a button or panel
    Card,          // white rounded card, tinted by the code
    RoundCard,     // round card face
    CardBack,      // round card back with a pattern
    CardDone,      // round gold card of a player who has finished
    Bubble,        // thought bubble
    Logo,          // text = the words
    Bar,           // flat rounded bar (timer, connectors)
    Pointer,       // chunky arrow; detail = "up", "down", "left" or "right"
    Ground,        // grassy cliff; detail = "left" or "right" (which side is the gap)
    Lid,           // cover of a board piece
    Tick,          // green tick mark
    Walker,        // detail = Noto icon, number = frame of a four-frame walk
};

// One row of the sprite table: a sprite's name, size and how it is drawn.
struct SpriteDrawing {
    std::string atlas;
    std::string name;
    int width = 0, height = 0;
    Art art = Art::Tile;
    Colour colour{};
    std::string detail;
    std::string text;
    int number = 0;
};

// Every drawn sprite, in a stable order.
const std::vector<SpriteDrawing>& SpriteTable();

// Draws one sprite; throws for a Noto icon the library lacks.
void DrawSprite(const SpriteDrawing& drawing, const Canvas& canvas, const NotoLibrary& noto);

// Noto icons a sprite uses, so the recipe can include their SVG in its fingerprint.
std::vector<std::string> IconsOf(const SpriteDrawing& drawing);

// The canonical text of a row, for the stamp fingerprint.
std::string Describe(const SpriteDrawing& drawing);

}  // namespace meadow::assetgen
