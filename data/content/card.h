#pragma once
// One card of the card-spotting match: the ids of the items it shows.

#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/base_model.h"

namespace meadow {

class Card : public BaseModel {
public:
    using BaseModel::BaseModel;

    std::optional<std::string> Id() const;
    std::optional<std::string> Name() const;
    // The item ids separated by ",".
    std::optional<std::string> ObjectsCSV() const;
    // ObjectsCSV split at every "," (pieces untrimmed, empty ones kept), built once and kept;
    // nothing while ObjectsCSV is absent or empty.
    std::optional<std::vector<std::string>> Objects();

private:
    std::optional<std::vector<std::string>> _Objects;
};

}  // namespace meadow
