#pragma once
// Breaking text into lines: at line breaks, and at spaces to stay within a width (a word
// wider than the width is broken between code points). Other control characters are left out.

#include <string>
#include <string_view>
#include <vector>

namespace meadow {

class FontMetrics;

struct TextLayoutStyle {
    float size = 32;
    bool bold = false;
    float maxWidth = 0;  // 0: no wrapping
};

std::vector<std::string> WrapText(std::string_view text, const TextLayoutStyle& style, const FontMetrics& metrics);

}  // namespace meadow
