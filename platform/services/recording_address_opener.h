#pragma once
// The headless opener: remembers every address it was asked to open, for tests to read.

#include <string>
#include <vector>

#include "platform/services/address_opener.h"

namespace meadow {

class RecordingAddressOpener : public AddressOpener {
public:
    bool Open(const std::string& address) override;
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

}  // namespace meadow
