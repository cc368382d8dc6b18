#pragma once
// One category, with a counter kept in the shared store. Every property reads the record's JSON
// object on each call.

#include <cstdint>
#include <optional>
#include <string>

#include "data/catalogue/base_model.h"

namespace meadow {

class Category : public BaseModel {
public:
    // The counter's store key is this followed by Id.
    static constexpr const char* COUNT_KEY_PREFIX = "Category_key_id_";

    using BaseModel::BaseModel;

    std::optional<std::string> Id() const;
    std::int32_t Sequence() const;
    std::optional<std::string> Name() const;
    std::optional<std::string> Description() const;
    std::optional<std::string> Quantity() const;
    // Nothing for the text "null", which the content writes for a category without a picture.
    std::optional<std::string> ImageURL() const;
    std::optional<std::string> TextureName() const;
    std::optional<std::string> Type() const;
    std::int32_t Cost() const;
    // 0 until first written.
    std::int32_t Count() const;
    void Count(std::int32_t value);
    // ContentError unless the whole numbers Sequence and Cost can be read.
    void CheckContent() const;
};

}  // namespace meadow
