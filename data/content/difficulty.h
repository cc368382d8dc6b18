#pragma once
// The cards of the three levels of the card-spotting match, each list built on its first read and
// kept with the record.

#include <memory>
#include <optional>
#include <vector>

#include "data/catalogue/base_model.h"
#include "data/content/card.h"

namespace meadow {

class Dificulty : public BaseModel {
public:
    using CardList = std::vector<std::shared_ptr<Card>>;

    using BaseModel::BaseModel;

    // One card per object of "Easy" / "Medium" / "Hard", in order; empty when the key is absent.
    const CardList& EasyItems();
    const CardList& MediumItems();
    const CardList& HardItems();

private:
    std::optional<CardList> _EasyItems;
    std::optional<CardList> _MediumItems;
    std::optional<CardList> _HardItems;
};

}  // namespace meadow
