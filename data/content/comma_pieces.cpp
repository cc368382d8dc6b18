/*
 * Splits comma-separated text and turns single pieces into floats, reporting a bad piece as a
 * content error.
 */
#include "data/content/comma_pieces.h"

#include <string>

#include "data/catalogue/content_error.h"
#include "platform/core/decimal.h"

namespace meadow {

std::vector<std::string> CommaPieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string_view::size_type start = 0;
    for (;;) {
        const auto stop = text.find(',', start);
        // For "a,,b" start takes the values 0, 2 and 3, so the middle piece is empty; empty text
        // still yields one empty piece.
        pieces.emplace_back(text.substr(start, stop == std::string_view::npos ? stop : stop - start));
        if (stop == std::string_view::npos) return pieces;
        start = stop + 1;
    }
}

float ParseDecimalFloat(std::string_view piece, std::string_view what) {
    const auto value = ParseDecimalFloat(piece);
    if (!value) throw ContentError(std::string(what) + ": \"" + std::string(piece) + "\" is not a decimal number");
    return *value;
}

}  // namespace meadow
