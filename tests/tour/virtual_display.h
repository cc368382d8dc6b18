#pragma once
// A display of the test's own: an Xvfb server at 1280 x 800, on whichever display number is free,
// so window tests run the same on a desktop, in a container and in CI (root, no display). Nothing
// else draws on it and no window manager moves the game's window.

#include <optional>
#include <string>

#include "tests/tour/child_process.h"

namespace meadow::testing {

class VirtualDisplay {
public:
    VirtualDisplay();

    // ":N" once the server is up; empty (with why()) when it could not start.
    const std::string& name() const { return m_name; }
    const std::string& why() const { return m_why; }

private:
    BackgroundChild m_server;
    std::string m_name;
    std::string m_why;
};

}  // namespace meadow::testing
