/*
 * Reads a card's fields straight from its record on each call, except the split item list, which
 * is kept after the first successful build.
 */
#include "data/content/card.h"

#include "data/content/comma_pieces.h"
#include "data/content/schema.h"

namespace meadow {

using CardKeys = Schema::Defficulty::Cards;

std::optional<std::string> Card::Id() const { return GetString(CardKeys::Id); }
std::optional<std::string> Card::Name() const { return GetString(CardKeys::Name); }
std::optional<std::string> Card::ObjectsCSV() const { return GetString(CardKeys::ArrayObject); }

std::optional<std::vector<std::string>> Card::Objects() {
    if (_Objects) return _Objects;
    const auto csv = ObjectsCSV();
    // Nothing is stored in this case, so a later call looks again.
    if (!csv || csv->empty()) return std::nullopt;
    _Objects = CommaPieces(*csv);
    return _Objects;
}

}  // namespace meadow
