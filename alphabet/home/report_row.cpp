/*
 * Helpers that the read and spell rows call to size themselves, show their tick, sound a tap and
 * turn down a change. They keep no state; the caller passes in its own shake handle.
 */
#include "alphabet/home/report_row.h"

#include <cctype>

#include "frame/kit/shake.h"
#include "alphabet/home/detail_screen.h"
#include "frame/play_sound_clip.h"

namespace meadow {
namespace {

constexpr int kRowBackgrounds = 5;

}  // namespace

std::string RowBackground(int iColorBgIndex) {
    // The remainder makes the backgrounds repeat: row 4 gets "-4", row 5 gets "-0" and row 7 gets
    // "-2".
    return "Report_Read_Row_Bg-" + std::to_string(iColorBgIndex % kRowBackgrounds);
}

std::string Capitalised(std::string word) {
    // The cast matters because toupper is undefined for negative char values.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

void ShowTick(GameObject* tick, bool shown) {
    if (tick) tick->SetActive(shown);
}

void SizeRow(Sprite* bg, BoxCollider* collider, int iColorBgIndex, Vec2 cell, Vec2 colliderFactor) {
    if (bg) {
        bg->SetDimensions(cell.x, cell.y);
        bg->SetSpriteName(RowBackground(iColorBgIndex));
    }
    if (collider) collider->size = {cell.x * colliderFactor.x, cell.y * colliderFactor.y, 0};
}

void PlayRowTap() { PlaySoundClipFromResource("Sounds/onec/ButtonTap"); }

void RefuseChange(Component& row, RoutineHandle& shaking, GameObject* what, const std::string& why) {
    // A shake in progress is not restarted, but the hint below is still shown.
    if (what && !shaking.Running()) shaking = row.StartRoutine(Shake(what));
    if (auto* report = row.gameObject().GetComponentInParent<DetailScript>()) report->ShowHint(why);
}

}  // namespace meadow
