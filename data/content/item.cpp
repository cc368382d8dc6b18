#include "data/content/item.h"

#include "data/content/schema.h"

namespace meadow {

using Keys = Schema::Items;

std::optional<std::string> Item::Id() const { return GetString(Keys::Id); }
std::optional<std::string> Item::ImageName() const { return GetString(Keys::ImageName); }
std::optional<std::string> Item::ClipName() const { return GetString(Keys::ClipName); }

}  // namespace meadow
