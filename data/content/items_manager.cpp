/*
 * Answers whole-list and by-id requests on the item catalogue, whose converter makes an Item of
 * each record.
 */
#include "data/content/items_manager.h"

#include "data/content/catalogue_queries.h"

namespace meadow {

std::optional<ItemsManager::RecordList> ItemsManager::AllItems() { return AllRecords<ItemsManager>(); }

// Ids are compared exactly, and an item without one is never found.
ItemsManager::Record ItemsManager::GetItemById(std::string_view id) {
    return FirstRecordWhere<ItemsManager>([id](const Record& item) { return item->Id() == id; });
}

ItemsManager::Converter ItemsManager::ItemConverter() const { return &MakeRecord<Item>; }

void ItemsManager::Save() { RefuseSave(ResourceName()); }

}  // namespace meadow
