#pragma once
// The category catalogue ("Categories"), sorted by Sequence once loaded.

#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/base_config.h"
#include "data/content/category.h"

namespace meadow {

class CategoryManager : public BaseConfig<CategoryManager, Category> {
public:
    // All categories, sorted; nothing when the catalogue has no records.
    static std::optional<RecordList> AllItems();
    // The first category with exactly that Id / Name, else null.
    static Record GetCategoryById(std::string_view id);
    static Record GetCategoryByName(std::string_view categoryName);
    // A new list of the categories of that Type, in catalogue order.
    static RecordList GetCategoryByType(std::string_view type);

    std::string ResourceName() const override { return "Categories"; }
    std::optional<std::string> RootKey() const override { return "Categories"; }
    Converter ItemConverter() const override;
    void PostLoad() override;
    [[noreturn]] void Save() override;
};

}  // namespace meadow
