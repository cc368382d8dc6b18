#pragma once
// What the parent section's report rows share: their background in turn down the list, the tick
// that shows a record's visibility, and the refusal of a change that would hide too much.

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite.h"

namespace meadow {

// "Report_Read_Row_Bg-" followed by 0 to 4, in turn.
std::string RowBackground(int iColorBgIndex);
// The word with its first character in upper case.
std::string Capitalised(std::string word);
void ShowTick(GameObject* tick, bool shown);
// The tap sound every button of the parent section plays.
void PlayRowTap();

// A row's background of `cell` size and its collider of `cell` times `colliderFactor`.
void SizeRow(Sprite* bg, BoxCollider* collider, int iColorBgIndex, Vec2 cell, Vec2 colliderFactor);

// Says no to a change: shakes `what` (unless it is shaking already) and shows `why` on the report.
void RefuseChange(Component& row, RoutineHandle& shaking, GameObject* what, const std::string& why);

// Flips the record's visibility and its tick, unless hiding it would leave fewer than `minimum`
// records of its kind visible (`visibleOfKind` now), which is refused. Returns the change to the
// number visible: +1, -1, or 0 when refused.
template <class Record>
int FlipVisibility(Component& row, RoutineHandle& shaking, Record& record, GameObject* box, GameObject* tick,
                   std::size_t visibleOfKind, int minimum, const std::string& refusal) {
    const bool show = !record.IsCanShow();
    if (!show && static_cast<int>(visibleOfKind) <= minimum) {
        RefuseChange(row, shaking, box, refusal);
        return 0;
    }
    record.IsCanShow(show);
    ShowTick(tick, show);
    return show ? 1 : -1;
}

}  // namespace meadow
