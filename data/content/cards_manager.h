#pragma once
// The card catalogue ("Cards"): the match uses the first record, which holds the three levels.

#include <optional>
#include <string>

#include "data/catalogue/base_config.h"
#include "data/content/difficulty.h"

namespace meadow {

class CardsManager : public BaseConfig<CardsManager, Dificulty> {
public:
    // The records in array order; nothing when the catalogue has none.
    static std::optional<RecordList> AllItems();

    std::string ResourceName() const override { return "Cards"; }
    std::optional<std::string> RootKey() const override { return "Cards"; }
    Converter ItemConverter() const override;
    [[noreturn]] void Save() override;
};

}  // namespace meadow
