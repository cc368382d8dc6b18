/*
 * Walks UTF-8 text by code point for counting, trimming and filtering. CodePointLength is the one
 * place that decides where a code point ends; the other walks step by it, so they split malformed
 * text alike.
 */
#include "platform/ui/utf8.h"

namespace meadow::utf8 {
namespace {
// Continuation bytes have the top bits 10, the range 0x80 to 0xBF.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// `at` must be inside the text. The result is at least 1 and never runs past the end, which is
// what lets the loops here finish.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // A truncated or malformed sequence counts only the bytes that really continue it.
    std::size_t n = 1;
    while (n < length && at + n < text.size() && IsContinuation(static_cast<unsigned char>(text[at + n]))) ++n;
    return n;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CodePointLength(text, i)) ++count;
    return count;
}

bool PopBack(std::string& text) {
    if (text.empty()) return false;
    // Walk forward so a malformed tail splits the same way CodePointLength reads it.
    std::size_t last = 0;
    for (std::size_t i = 0; i < text.size(); i += CodePointLength(text, i)) last = i;
    text.erase(last);
    return true;
}

std::string_view Prefix(std::string_view text, std::size_t maxCodePoints) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < maxCodePoints && i < text.size(); ++n) i += CodePointLength(text, i);
    // A view into the caller's text, valid only as long as that text is.
    return text.substr(0, i);
}

bool IsControl(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Below 0x80 a code point is a single byte, so the lead byte settles it.
    if (lead < 0x20 || lead == 0x7F) return true;
    // U+0080-U+009F are 0xC2 0x80-0x9F.
    return lead == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

std::string WithoutControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Whole code points are kept or dropped, so a two-byte control leaves no stray second byte
        // behind.
        const std::size_t n = CodePointLength(text, i);
        if (!IsControl(text, i)) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace meadow::utf8
