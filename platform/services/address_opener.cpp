/*
 * Decides whether an address may be opened, by its length, its characters and a short list of
 * schemes.
 */
#include "platform/services/address_opener.h"

#include <algorithm>
#include <array>

#include "platform/services/address_scheme.h"

namespace meadow {
namespace {

constexpr std::size_t kMaxAddressLength = 2048;
constexpr std::array<std::string_view, 4> kOpenablePrefixes = {"http://", "https://", "market://", "itms-apps://"};

// Spaces, control characters and bytes from 0x7f up fail, whether char is signed or not.
bool IsVisibleAscii(char c) { return c > ' ' && c < 0x7f; }

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    if (address.size() > kMaxAddressLength || !std::all_of(address.begin(), address.end(), IsVisibleAscii)) {
        return false;
    }
    return std::any_of(kOpenablePrefixes.begin(), kOpenablePrefixes.end(), [&](std::string_view prefix) {
        return HasSchemePrefix(address, prefix) && address.size() > prefix.size();
    });
}

}  // namespace meadow
