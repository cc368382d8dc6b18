/*
 * Reads an item's three texts from its JSON object on every call, keeping no copy in the record.
 */
#include "data/content/item.h"

#include "data/content/schema.h"

namespace meadow {

using ItemKeys = Schema::Items;

std::optional<std::string> Item::Id() const { return GetString(ItemKeys::Id); }
std::optional<std::string> Item::ImageName() const { return GetString(ItemKeys::ImageName); }
std::optional<std::string> Item::ClipName() const { return GetString(ItemKeys::ClipName); }

}  // namespace meadow
