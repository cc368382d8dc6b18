#pragma once
// Bounds on the JSON the game reads from its data folder, where anything may be found: a file
// larger than its limit, or nested deeper than kMaxJsonDepth, is refused before it is parsed, so
// neither memory nor the stack of a recursive reader can be exhausted.

#include <cstddef>
#include <string_view>

namespace meadow {

// The game's documents nest three or four levels deep.
inline constexpr int kMaxJsonDepth = 64;
// A catalogue that stands in for a resource; the shipped ones are a few kilobytes.
inline constexpr std::size_t kMaxCatalogueFileBytes = 4 * 1024 * 1024;
// The preference store: room for a hundred thousand keys and their index.
inline constexpr std::size_t kMaxPreferenceFileBytes = 32 * 1024 * 1024;

// Whether no array or object in `text` lies more than `maxDepth` levels deep (brackets inside strings
// do not count). Linear in the text; says nothing about whether the text is otherwise valid JSON.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace meadow
