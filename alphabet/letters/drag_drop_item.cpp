/*
 * Dresses a letter tile and sizes its square and letter together, so one tile works at tray and
 * celebration size. InitChar sets the look and then calls SetTileSize; Pulse runs separately on
 * the object's scale and leaves those dimensions alone.
 */
#include "alphabet/letters/drag_drop_item.h"

#include "frame/constants.h"
#include "frame/kit/controller_helpers.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween/tween_scale.h"

namespace meadow {
namespace {

// The letter's font size for a tile width: 52 on the 80-unit tile, as on the letter strip.
constexpr float kLetterShare = 0.65f;
constexpr float kPulseSeconds = 0.55f;
constexpr Vec3 kPulseScale{1.12f, 1.12f, 1};

}  // namespace

void DragDropItemScript::InitChar(const std::string& ch) {
    str = ch;
    if (m_spr_Image) m_spr_Image->SetSpriteName(Constants::GetButtonBgFromLetter(Lower(ch)));
    if (Label* label = LetterLabel()) label->SetText(Upper(ch));
    SetTileSize(cellWidth);
}

void DragDropItemScript::SetTileSize(int width) {
    const auto size = static_cast<float>(width);
    if (m_spr_Image) m_spr_Image->SetDimensions(size, size);
    // The font follows the width: a 110-unit celebration tile gets 110 * 0.65 = 71.5.
    if (Label* label = LetterLabel()) label->SetFontSize(size * kLetterShare);
}

void DragDropItemScript::Pulse(bool on) {
    // A repeated call with the same state returns here, so a running pulse is not begun again.
    if (on == m_pulsing) return;
    m_pulsing = on;
    if (on) {
        TweenScale* pulse = TweenScale::Begin(gameObject(), kPulseSeconds, kPulseScale);
        pulse->style = Tweener::Style::PingPong;
        pulse->method = Tweener::Method::EaseInOut;
        return;
    }
    if (auto* pulse = gameObject().GetComponent<TweenScale>()) pulse->SetEnabled(false);
    // Disabling the tween can leave the tile part-way through a pulse, so the scale is put back by
    // hand.
    transform().SetLocalScale({1, 1, 1});
}

// Returns nullptr when the image, its "Label" child or the Label component is absent; callers then
// skip the text.
Label* DragDropItemScript::LetterLabel() const {
    if (!m_spr_Image) return nullptr;
    Transform* label = m_spr_Image->transform().Find("Label");
    return label ? label->gameObject().GetComponent<Label>() : nullptr;
}

}  // namespace meadow
