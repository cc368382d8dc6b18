#pragma once
// What a player's name may be. Names become store keys and entries of the store's key index,
// are joined with "," into stored lists and with "-" into tournament records, so a typed name
// keeps no control character, ",", ":" or "-", and has at most 12 code points with no spaces at
// either end. The four players' names differ, ignoring case.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace meadow {

inline constexpr std::size_t kMaxNameLength = 12;

// While it is being typed: the characters a name may not hold and the spaces before it dropped,
// cut to 12 code points (spaces after it stay, so a second word can follow).
std::string NameAsTyped(std::string_view typed);
// Once typed: as above, without spaces at the end either.
std::string CleanPlayerName(std::string_view typed);

// The same name, ignoring the case of ASCII and Latin-1 letters.
bool SameName(std::string_view a, std::string_view b);

// The first candidate, made clean, that is not empty and is the same as none of `others`; empty
// when there is none.
std::string FirstFreeName(const std::vector<std::string>& candidates, const std::vector<std::string>& others);

}  // namespace meadow
