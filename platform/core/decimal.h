#pragma once
// Decimal numbers in text the game reads (content, scripts), read the same whatever locale the
// process runs in: a full stop is the decimal point, never a comma.

#include <optional>
#include <string_view>

namespace meadow {

// The whole text as a finite decimal number ("-1.5", "2e3", " 7 " with surrounding blanks); nothing for
// empty text, trailing characters, "inf", "nan", hex, or a number outside the range of a double.
std::optional<double> ParseDecimal(std::string_view text);

// The same, and nothing also when the number does not fit a float.
std::optional<float> ParseDecimalFloat(std::string_view text);

}  // namespace meadow
