/*
 * Gives a tile its letter and a random background, then shifts a lower-case letter by moving its
 * label's two vertical anchors.
 */
#include "alphabet/games/match_object_item_script.h"

#include <array>

#include "frame/constants.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace meadow {
namespace {

struct LabelOffsets {
    std::string_view letters;
    float bottom;
    float top;
};

// Letters with a stem reach up, those with a tail reach down; any other takes the last row.
constexpr std::array<LabelOffsets, 4> kOffsets = {{
    {"bdfhikl", -2, -12},
    {"gpqy", 28, 4},
    {"j", 20, -10},
    {"t", 0, 0},
}};
constexpr LabelOffsets kOtherLetters{"", 8, 4};

}  // namespace

void MatchObjectItemScript::SetValues(const std::string& letter) {
    if (lbl_Letter) lbl_Letter->SetText(letter);
    if (spr_Sprite) spr_Sprite->SetSpriteName(Constants::GetButtonBgByRandom());
    // 'a' is 97 and 'Z' is 90, so capitals keep the anchors they already have.
    if (lbl_Letter && letter.size() == 1 && static_cast<unsigned char>(letter[0]) > 96) EditLablePos(*lbl_Letter, letter);
}

void MatchObjectItemScript::EditLablePos(Label& label, std::string_view letter) {
    // 'g' gets 28 and 4, which moves the label's middle up by 16; 'b' gets -2 and -12, down by 7;
    // 'a' is in no row and keeps 8 and 4, up by 6.
    LabelOffsets offsets = kOtherLetters;
    for (const LabelOffsets& row : kOffsets)
        if (letter.size() == 1 && row.letters.find(letter[0]) != std::string_view::npos) offsets = row;
    label.bottomAnchor.absolute = offsets.bottom;
    label.topAnchor.absolute = offsets.top;
}

}  // namespace meadow
