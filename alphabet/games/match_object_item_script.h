#pragma once
// One letter tile of the matching game: a random pastel background and its letter, a lower-case
// letter nudged up or down so that it sits in the middle of the tile.

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace meadow {

class Label;
class Sprite;

class MatchObjectItemScript : public Component {
public:
    Sprite* spr_Sprite = nullptr;
    Label* lbl_Letter = nullptr;

    void SetValues(const std::string& letter);
    // The label's bottom and top anchor offsets for a lower-case letter, by how it reaches up or down.
    static void EditLablePos(Label& label, std::string_view letter);
};

}  // namespace meadow
