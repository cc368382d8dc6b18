#include "data/content/difficulty_transform.h"

#include "data/content/cached_model_list.h"
#include "data/content/schema.h"

namespace meadow {

using Levels = Schema::Defficulty;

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
