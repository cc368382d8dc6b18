/*
 * Serves lookups over the loaded category list by handing small matching tests to the shared
 * catalogue queries.
 */
#include "data/content/category_manager.h"

#include "data/content/catalogue_queries.h"

namespace meadow {

std::optional<CategoryManager::RecordList> CategoryManager::AllItems() { return AllRecords<CategoryManager>(); }

// A category without an Id matches no text, not even an empty one, because an empty optional never
// equals a value.
CategoryManager::Record CategoryManager::GetCategoryById(std::string_view id) {
    return FirstRecordWhere<CategoryManager>([id](const Record& category) { return category->Id() == id; });
}

CategoryManager::Record CategoryManager::GetCategoryByName(std::string_view categoryName) {
    return FirstRecordWhere<CategoryManager>(
        [categoryName](const Record& category) { return category->Name() == categoryName; });
}

CategoryManager::RecordList CategoryManager::GetCategoryByType(std::string_view type) {
    return RecordsWhere<CategoryManager>([type](const Record& category) { return category->Type() == type; });
}

CategoryManager::Converter CategoryManager::ItemConverter() const { return &MakeRecord<Category>; }

// This sort is what puts AllItems and the type query in Sequence order.
void CategoryManager::PostLoad() { SortBySequence(Items()); }

void CategoryManager::Save() { RefuseSave(ResourceName()); }

}  // namespace meadow
