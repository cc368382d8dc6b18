/*
 * Builds and parses letter ids and strip button names. Parsing never throws on malformed text: a
 * part that can't be read becomes -1.
 */
#include "alphabet/common/letter_ids.h"

#include <charconv>

namespace meadow {
namespace {

// Accepts the whole text or nothing: "07" gives 7, while "", "7a" and a number too large for int
// give -1.
int Number(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

std::string LetterId(std::string_view prefix, int letterNumber) {
    const std::string digits = std::to_string(letterNumber);
    return std::string(prefix) + (digits.size() < 2 ? "0" : "") + digits;
}

int LetterNumberOfId(std::string_view id) {
    const auto underscore = id.find('_');
    return underscore == std::string_view::npos ? -1 : Number(id.substr(underscore + 1));
}

std::string StripButtonName(StripPlace place) {
    return std::to_string(place.letterNumber) + "_" + std::to_string(place.position);
}

StripPlace ParseStripButtonName(std::string_view name) {
    const auto underscore = name.find('_');
    if (underscore == std::string_view::npos) return {};
    // The second part runs to the end of the name, so "7_3" gives {7, 3} but "7_3_1" gives {7,
    // -1}.
    return {Number(name.substr(0, underscore)), Number(name.substr(underscore + 1))};
}

}  // namespace meadow
