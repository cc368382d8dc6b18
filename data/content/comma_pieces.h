#pragma once
// Comma-separated content values: card item lists and "x,y,z" slot vectors.

#include <string>
#include <string_view>
#include <vector>

namespace meadow {

// The pieces between commas, in order, untrimmed; empty pieces are kept ("a,,b" has three).
std::vector<std::string> CommaPieces(std::string_view text);

// A decimal number with a full stop as its point, whatever the C or C++ locale of the process;
// surrounding blanks are allowed. Anything else (empty, trailing text, out of float range) is a
// ContentError naming `what`.
float ParseDecimalFloat(std::string_view piece, std::string_view what);

}  // namespace meadow
