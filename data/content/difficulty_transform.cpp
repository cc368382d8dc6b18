/*
 * Hands out each level's slots from a member filled on first read, and checks all three levels
 * without filling those members.
 */
#include "data/content/difficulty_transform.h"

#include "data/content/cached_model_list.h"
#include "data/content/schema.h"

namespace meadow {

using Levels = Schema::Defficulty;

void DificultyTransform::CheckContent() const {
    for (const std::string_view level : {Levels::Easy, Levels::Medium, Levels::Hard}) {
        // Builds temporary slots, since a const method cannot fill the cached lists; a missing
        // level counts as an empty list and passes.
        const auto slots = GetModelListFromArray<std::shared_ptr<PCTransform>, JsonObjectRef>(level, &MakeRecord<PCTransform>);
        for (const auto& slot : slots.value_or(SlotList{})) {
            // The vectors are discarded: each call is made for the ContentError it throws on
            // unreadable text.
            slot->Position();
            slot->Rotation();
            slot->Scale();
        }
    }
}

const DificultyTransform::SlotList& DificultyTransform::EasyItemTrans() {
    return CachedModelList(_EasyItemTrans, *this, Levels::Easy);
}
const DificultyTransform::SlotList& DificultyTransform::MediumItemTrans() {
    return CachedModelList(_MediumItemTrans, *this, Levels::Medium);
}
const DificultyTransform::SlotList& DificultyTransform::HardItemTrans() {
    return CachedModelList(_HardItemTrans, *this, Levels::Hard);
}

}  // namespace meadow
