#pragma once
// Just enough UTF-8 for labels and text entry: walking code points without splitting one.

#include <cstddef>
#include <string>
#include <string_view>

namespace meadow::utf8 {

// Bytes of the code point that starts at `text[at]` (1 for a stray continuation byte).
std::size_t CodePointLength(std::string_view text, std::size_t at);
std::size_t CodePointCount(std::string_view text);
// Removes the last code point; false when `text` is empty.
bool PopBack(std::string& text);
// The longest prefix of whole code points with at most `maxCodePoints` of them.
std::string_view Prefix(std::string_view text, std::size_t maxCodePoints);
// Whether the code point at `text[at]` is a control character (U+0000-U+001F, U+007F-U+009F):
// line breaks, tabs and escapes, which no font draws.
bool IsControl(std::string_view text, std::size_t at);
// The text without its control characters.
std::string WithoutControls(std::string_view text);

}  // namespace meadow::utf8
