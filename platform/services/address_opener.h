#pragma once
// Opening a web or app-store address in the device's browser or store app.

#include <string>
#include <string_view>

namespace meadow {

// Addresses come from settings and content, so only these kinds are ever handed to the system:
// http:// and https:// pages, and the store schemes market:// (Android) and itms-apps:// (iOS).
// Anything with spaces or control characters is refused.
bool IsOpenableAddress(std::string_view address);

class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    // Called only with addresses that pass IsOpenableAddress. False when the system could not be asked.
    virtual bool Open(const std::string& address) = 0;
};

}  // namespace meadow
