/*
 * Ties the card catalogue to the shared query helpers: records are made by MakeRecord, and saving
 * always throws.
 */
#include "data/content/cards_manager.h"

#include "data/content/catalogue_queries.h"

namespace meadow {

std::optional<CardsManager::RecordList> CardsManager::AllItems() { return AllRecords<CardsManager>(); }

CardsManager::Converter CardsManager::ItemConverter() const { return &MakeRecord<Dificulty>; }

void CardsManager::Save() { RefuseSave(ResourceName()); }

}  // namespace meadow
