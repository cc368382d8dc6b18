#pragma once
// The text form of the preference store: one JSON object whose every value carries its type.
//
//   { "crayon-meadow-preferences": 1,
//     "values": { "IS_GAME_MUSIC": {"int": 1}, "volume": {"float": 0.5}, "PLAYER1": {"string": "Red"} } }
//
// Floats that are not finite are written as the strings "nan", "inf" and "-inf", since JSON has no such numbers.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace meadow {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::string EncodePreferences(const PreferenceMap& values);

// Nothing when the text is not the form above (not JSON, nested deeper than kMaxJsonDepth, another
// format or version). An entry that cannot be read (an unknown type, an out-of-range number, a value of
// the wrong kind) is left out and its key added to `dropped`, so one bad value costs only itself.
std::optional<PreferenceMap> DecodePreferences(std::string_view text, std::vector<std::string>* dropped = nullptr);

// JSON text must be UTF-8; a key or string value that is not cannot be written.
bool IsEncodableText(std::string_view text);

}  // namespace meadow
