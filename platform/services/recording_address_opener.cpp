/*
 * Keeps addresses in call order, repeats included, and reports success each time.
 */
#include "platform/services/recording_address_opener.h"

namespace meadow {

bool RecordingAddressOpener::Open(const std::string& address) {
    m_opened.push_back(address);
    return true;
}

}  // namespace meadow
