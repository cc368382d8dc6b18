/*
 * Starts the opener program as a child process and remembers its pid, since an ended child stays a
 * zombie until someone waits for it. Each Open, and the destructor, first collects the children
 * that have ended, without blocking.
 */
#include "platform/backend/native/xdg_address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "platform/io/log.h"

extern char** environ;

namespace meadow {

XdgAddressOpener::XdgAddressOpener(std::string program) : m_program(std::move(program)) {}

// Children still running are left to finish; the system reaps them once the app has ended.
XdgAddressOpener::~XdgAddressOpener() { ReapFinishedChildren(); }

bool XdgAddressOpener::Open(const std::string& address) {
    ReapFinishedChildren();
    if (!IsOpenableAddress(address)) {
        log::Warning("refused to open address '" + address + "'");
        return false;
    }
    // argv needs writable char pointers, so both strings are copied first.
    std::string program = m_program;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
    const int error = posix_spawnp(&child, m_program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log::Error("cannot start " + m_program + ": " + std::strerror(error));
        return false;
    }
    m_children.push_back(child);
    return true;
}

void XdgAddressOpener::ReapFinishedChildren() {
    // With WNOHANG, waitpid gives 0 only while the child runs; a collected pid or an error (-1)
    // drops the entry.
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                                    [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; }),
                     m_children.end());
}

}  // namespace meadow
