/*
 * Starts an Xvfb server and learns its display number through a pipe. The constructor waits for
 * that number, and ends with either a name or a reason why there is none.
 */
#include "tests/tour/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>

namespace meadow::testing {

VirtualDisplay::VirtualDisplay() {
    const std::string server = MEADOW_XVFB;
    if (server.empty()) {
        m_why = "Xvfb is not installed (the xvfb package of tools/deps/debian-packages.txt)";
        return;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_why = "no pipe for Xvfb";
        return;
    }
    // -displayfd: the server picks a free number and writes it down the pipe once it is listening.
    const bool started = m_server.Start({server, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                         "1280x800x24", "-nolisten", "tcp", "-noreset"},
                                        pipeFds[1]);
    // With our copy of the write end closed, the read below can see the end of the pipe if the
    // server exits early.
    close(pipeFds[1]);
    std::string number;
    if (started) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        char c = 0;
        // The 10 s limit applies to each byte. Reading stops at the first character that is no
        // digit, so "99" and a newline give ":99".
        while (poll(&ready, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && std::isdigit(static_cast<unsigned char>(c)))
            number += c;
    }
    close(pipeFds[0]);
    if (number.empty())
        m_why = started ? "Xvfb did not report a display within 10 s" : "Xvfb did not start";
    else
        m_name = ":" + number;
}

}  // namespace meadow::testing
