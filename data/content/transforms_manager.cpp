/*
 * Connects the arrangement catalogue to the shared query helpers and names the type its records
 * are converted to; Save does not return.
 */
#include "data/content/transforms_manager.h"

#include "data/content/catalogue_queries.h"

namespace meadow {

std::optional<TransformsManager::RecordList> TransformsManager::AllItems() { return AllRecords<TransformsManager>(); }

TransformsManager::Converter TransformsManager::ItemConverter() const { return &MakeRecord<DificultyTransform>; }

void TransformsManager::Save() { RefuseSave(ResourceName()); }

}  // namespace meadow
