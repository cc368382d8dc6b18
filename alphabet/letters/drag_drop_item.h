#pragma once
// One letter tile of the spell screen (the template m_prfb_DragDropItem): a pastel square with its
// letter on it in upper case. The spell screen moves tiles between the tray and the answer row by
// taps; despite the name nothing is dragged. The same tile, larger, makes the celebration row.

#include <string>

#include "platform/core/component.h"

namespace meadow {

class Label;
class Sprite;

class DragDropItemScript : public Component {
public:
    // The tile's letter, one character, exactly as in the word or the extra letters.
    std::string str;
    // The background; its child "Label" shows the letter.
    Sprite* m_spr_Image = nullptr;
    // Width and height of a tile of the tray and the answer row.
    int cellWidth = 80;
    // Width and height of a tile of the celebration row.
    int celebrationWidth = 110;

    // Takes the letter: its background by the lower-case letter, the upper-case letter on it,
    // cellWidth square.
    void InitChar(const std::string& ch);
    // The tile `width` square, its letter in proportion.
    void SetTileSize(int width);

    // A gentle, endless grow and shrink that says "me next"; off puts the tile back at its size.
    void Pulse(bool on);
    bool pulsing() const { return m_pulsing; }

private:
    Label* LetterLabel() const;

    bool m_pulsing = false;
};

}  // namespace meadow
