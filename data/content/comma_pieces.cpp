#include "data/content/comma_pieces.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "data/catalogue/content_error.h"

namespace meadow {

std::vector<std::string> CommaPieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string_view::size_type start = 0;
    for (;;) {
        const auto stop = text.find(',', start);
        pieces.emplace_back(text.substr(start, stop == std::string_view::npos ? stop : stop - start));
        if (stop == std::string_view::npos) return pieces;
        start = stop + 1;
    }
}

float ParseDecimalFloat(std::string_view piece, std::string_view what) {
    // The stream's own classic locale, not strtof's global one (from_chars of floats is missing
    // from the browser build's library).
    std::istringstream in{std::string(piece)};
    in.imbue(std::locale::classic());
    float value = 0.0f;
    in >> value;
    const bool parsed = !in.fail() && std::isfinite(value);
    if (parsed) in >> std::ws;
    if (!parsed || !in.eof())
        throw ContentError(std::string(what) + ": \"" + std::string(piece) + "\" is not a decimal number");
    return value;
}

}  // namespace meadow
