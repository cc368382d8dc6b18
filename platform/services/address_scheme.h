#pragma once
// The scheme test shared by the address checks: schemes are case-insensitive ("HTTPS://" is "https://").

#include <string_view>

namespace meadow {

// True when `address` begins with `schemePrefix` ("https://", "file:"), ignoring ASCII case.
bool HasSchemePrefix(std::string_view address, std::string_view schemePrefix);

}  // namespace meadow
