/*
 * Decides which addresses may be fetched and turns local paths into file addresses that pass the
 * same test.
 */
#include "platform/services/fetcher.h"

#include <algorithm>
#include <array>

#include "platform/services/address_scheme.h"

namespace meadow {
namespace {

// The slashes are left out, so the colon is what ends the scheme: "https:" does not match "http:".
constexpr std::array<std::string_view, 3> kFetchableSchemes = {"file:", "http:", "https:"};

bool IsPlainPathByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

}  // namespace

bool IsFetchableAddress(std::string_view address) {
    return std::any_of(kFetchableSchemes.begin(), kFetchableSchemes.end(),
                       [&](std::string_view scheme) { return HasSchemePrefix(address, scheme); });
}

std::string FileAddress(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    // The path is made absolute first, since a file address has no working folder. Taking bytes as
    // unsigned keeps the shift below within the 16 digits: a space, 0x20, becomes %20, and 0xC3
    // becomes %C3.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (IsPlainPathByte(c)) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 0xf];
        }
    }
    return address;
}

}  // namespace meadow
