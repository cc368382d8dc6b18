/*
 * Reads a category's descriptive fields from its JSON record, while its count lives in
 * LocalStorage under a key built from the Id. Records with the same Id therefore share one count,
 * and setting it leaves the document unchanged.
 */
#include "data/content/category.h"

#include "data/content/schema.h"
#include "data/storage/local_storage.h"

namespace meadow {
namespace {

using CategoryKeys = Schema::Categories;

// The prefix stands alone as the key when the record has no Id.
std::string CountKey(const Category& category) { return Category::COUNT_KEY_PREFIX + category.Id().value_or(""); }

}  // namespace

std::optional<std::string> Category::Id() const { return GetString(CategoryKeys::Id); }
std::int32_t Category::Sequence() const { return GetInt(CategoryKeys::Sequence); }
std::optional<std::string> Category::Name() const { return GetString(CategoryKeys::Name); }
std::optional<std::string> Category::Description() const { return GetString(CategoryKeys::Description); }
std::optional<std::string> Category::Quantity() const { return GetString(CategoryKeys::Quantity); }
std::optional<std::string> Category::TextureName() const { return GetString(CategoryKeys::TextureName); }
std::optional<std::string> Category::Type() const { return GetString(CategoryKeys::Type); }
std::int32_t Category::Cost() const { return GetInt(CategoryKeys::Cost); }

// The text "null" is treated as no address. An absent key compares unequal to it and is returned
// as nothing anyway.
std::optional<std::string> Category::ImageURL() const {
    auto url = GetString(CategoryKeys::Url);
    if (url == "null") return std::nullopt;
    return url;
}

// The results are dropped on purpose: a present value that is not a whole number makes GetInt
// throw ContentError, while absent keys pass as 0.
void Category::CheckContent() const {
    Sequence();
    Cost();
}

std::int32_t Category::Count() const { return LocalStorage::Instance().GetIntOrDefault(CountKey(*this)); }
void Category::Count(std::int32_t value) { LocalStorage::Instance().SetInt(CountKey(*this), value); }

}  // namespace meadow
