/*
 * Compares the start of an address with a scheme, folding only A to Z, so the result does not
 * depend on the locale.
 */
#include "platform/services/address_scheme.h"

#include <algorithm>

namespace meadow {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// The size test comes first, so std::equal cannot read past a shorter address.
bool HasSchemePrefix(std::string_view address, std::string_view schemePrefix) {
    return address.size() >= schemePrefix.size() &&
           std::equal(schemePrefix.begin(), schemePrefix.end(), address.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

}  // namespace meadow
