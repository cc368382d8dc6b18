#pragma once
// The seven catalogues loaded from any text, and used as the screens use them: every record and
// every property they read. The first byte of an input picks the catalogue, the rest is its text.

#include <cstdint>
#include <string_view>

namespace meadow::fuzz {

struct CatalogueInput {
    std::string_view resourceName;
    std::string_view text;
};

CatalogueInput SplitCatalogueInput(const std::uint8_t* data, std::size_t size);

// Loads the catalogue (its text in place already) and reads all the screens read.
void UseCatalogue(std::string_view resourceName);

}  // namespace meadow::fuzz
