#pragma once
// The native opener: hands the address to the desktop's handler (xdg-open) as one argument, no shell.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/address_opener.h"

namespace meadow {

class XdgAddressOpener : public AddressOpener {
public:
    // `program` is looked up in PATH unless it holds a '/'.
    explicit XdgAddressOpener(std::string program = "xdg-open");
    ~XdgAddressOpener() override;

    // Starts the program and returns without waiting for it; refuses addresses IsOpenableAddress rejects.
    bool Open(const std::string& address) override;

private:
    void ReapFinishedChildren();

    std::string m_program;
    std::vector<pid_t> m_children;
};

}  // namespace meadow
