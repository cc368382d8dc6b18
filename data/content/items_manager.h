#pragma once
// The item catalogue ("Items"), in array order.

#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/base_config.h"
#include "data/content/item.h"

namespace meadow {

class ItemsManager : public BaseConfig<ItemsManager, Item> {
public:
    // All items; nothing when the catalogue has none.
    static std::optional<RecordList> AllItems();
    // The first item whose Id is exactly `id`, else null.
    static Record GetItemById(std::string_view id);

    std::string ResourceName() const override { return "Items"; }
    std::optional<std::string> RootKey() const override { return "Items"; }
    Converter ItemConverter() const override;
    [[noreturn]] void Save() override;
};

}  // namespace meadow
