/*
 * Switches a piece between covered, open and found by toggling two objects, the cover and the
 * colour circle, and changing the circle's sprite. SetValues must come before OpenAnim, which
 * shows the stored colour.
 */
#include "memory/board/chess_piece.h"

#include "memory/board/board_colours.h"
#include "platform/core/game_object.h"

namespace meadow {
namespace {

constexpr float kOpenCircleSize = 90;

// A colour without a table entry leaves the circle's sprite as it was.
void ShowColour(Sprite& circle, Color color) {
    if (const BoardColour* entry = FindBoardColour(color)) circle.SetSpriteName(entry->circleSprite);
}

}  // namespace

void ChessPieceScript::Start() {
    if (auto* cover = m_ChessButton ? m_ChessButton->GetComponent<Sprite>() : nullptr) cover->MakePixelPerfect();
    if (spr_ColorBg) spr_ColorBg->gameObject().SetActive(false);
}

void ChessPieceScript::SetValues(Color clr) {
    color = clr;
    if (spr_ColorBg) ShowColour(*spr_ColorBg, color);
}

void ChessPieceScript::OpenAnim() {
    if (spr_ColorBg) {
        spr_ColorBg->gameObject().SetActive(true);
        spr_ColorBg->SetDimensions(kOpenCircleSize, kOpenCircleSize);
        // Set again on each opening, because a find puts the found-piece sprite on this same
        // circle.
        ShowColour(*spr_ColorBg, color);
    }
    if (m_ChessButton) m_ChessButton->SetActive(false);
}

void ChessPieceScript::CloseAnim(bool isCorrect) {
    if (m_ChessButton) m_ChessButton->SetActive(true);
    if (!spr_ColorBg) return;
    spr_ColorBg->gameObject().SetActive(isCorrect);
    if (isCorrect) spr_ColorBg->SetSpriteName(kFoundPieceSprite);
}

}  // namespace meadow
