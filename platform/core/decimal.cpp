#include "platform/core/decimal.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace meadow {

std::optional<double> ParseDecimal(std::string_view text) {
    // A stream of its own in the classic locale: strtod follows the process's locale, and from_chars of
    // doubles is missing from the browser build's library.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail() || !std::isfinite(value)) return std::nullopt;
    in >> std::ws;
    if (!in.eof()) return std::nullopt;
    return value;
}

std::optional<float> ParseDecimalFloat(std::string_view text) {
    const auto value = ParseDecimal(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace meadow
