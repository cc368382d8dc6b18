#pragma once
// One picture that cards show, listed on cards by its id.

#include <optional>
#include <string>

#include "data/catalogue/base_model.h"

namespace meadow {

class Item : public BaseModel {
public:
    using BaseModel::BaseModel;

    std::optional<std::string> Id() const;
    // The item's picture sprite.
    std::optional<std::string> ImageName() const;
    std::optional<std::string> ClipName() const;
};

}  // namespace meadow
