/*
 * Cleans typed names and compares them regardless of case. FirstFreeName trims each candidate
 * through CleanPlayerName, then checks it with SameName, which folds copies, so the returned name
 * keeps its capitals.
 */
#include "memory/setup/player_names.h"

#include "platform/ui/utf8.h"

namespace meadow {
namespace {

bool Forbidden(char c) { return c == ',' || c == ':' || c == '-'; }

// Works on UTF-8 bytes without changing the length: "É" is C3 89 and becomes C3 A9, the bytes of
// "é". Letters outside ASCII and Latin-1 stay as they are.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            folded[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < folded.size()) {
            // U+00C0 to U+00DE (but U+00D7, the multiplication sign) are the capitals of U+00E0 to U+00FE.
            const auto next = static_cast<unsigned char>(folded[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) folded[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return folded;
}

}  // namespace

std::string NameAsTyped(std::string_view typed) {
    std::string kept;
    // Going byte by byte cannot split a character, since ASCII values never occur inside a longer
    // UTF-8 sequence.
    for (char c : utf8::WithoutControls(typed))
        if (!Forbidden(c) && !(kept.empty() && c == ' ')) kept += c;
    return std::string(utf8::Prefix(kept, kMaxNameLength));
}

std::string CleanPlayerName(std::string_view typed) {
    // Trimming follows the cut, which can itself leave a space last: "Abcdefghijk lm" is cut to
    // "Abcdefghijk " and ends as "Abcdefghijk".
    std::string name = NameAsTyped(typed);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

bool SameName(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

std::string FirstFreeName(const std::vector<std::string>& candidates, const std::vector<std::string>& others) {
    for (const std::string& candidate : candidates) {
        const std::string name = CleanPlayerName(candidate);
        if (name.empty()) continue;
        bool taken = false;
        for (const std::string& other : others) taken = taken || SameName(name, other);
        if (!taken) return name;
    }
    return {};
}

}  // namespace meadow
