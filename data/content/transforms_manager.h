#pragma once
// The arrangement catalogue ("Transforms"): the match uses the first record, which holds the slots
// of the three levels.

#include <optional>
#include <string>

#include "data/catalogue/base_config.h"
#include "data/content/difficulty_transform.h"

namespace meadow {

class TransformsManager : public BaseConfig<TransformsManager, DificultyTransform> {
public:
    // The records in array order; nothing when the catalogue has none.
    static std::optional<RecordList> AllItems();

    std::string ResourceName() const override { return "Transforms"; }
    std::optional<std::string> RootKey() const override { return "Transforms"; }
    Converter ItemConverter() const override;
    [[noreturn]] void Save() override;
};

}  // namespace meadow
