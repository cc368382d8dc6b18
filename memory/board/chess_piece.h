#pragma once
// One piece of the colour board: a cover that a child taps, over a colour circle that is hidden
// until the piece is opened. The controller lists and remembers pieces by their covers.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/sprite.h"

namespace meadow {

class ChessPieceScript : public Component {
public:
    // The cover: the tappable face of the piece, with its collider.
    GameObject* m_ChessButton = nullptr;
    // The colour circle under the cover.
    Sprite* spr_ColorBg = nullptr;
    Color color{};

    // The cover takes its sprite's own size; the circle hides.
    void Start() override;

    // Keeps the colour and puts its board circle on the circle sprite.
    void SetValues(Color clr);
    // Shows the colour: the circle at 90 x 90 with its colour, the cover hidden.
    void OpenAnim();
    // Found: the cover and, over it, the found-piece circle. Not found: the cover alone again.
    void CloseAnim(bool isCorrect);
};

}  // namespace meadow
