#pragma once
// Runs a program as a child of the test, its output to a file, and ends it if it takes too long.

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace meadow::testing {

struct ChildRun {
    std::vector<std::string> args;          // the program first
    std::map<std::string, std::string> env;  // over the test's own environment
    std::filesystem::path output;            // stdout and stderr
    std::chrono::seconds timeout{60};
};

// The exit status; nothing when it could not start, was killed by a signal or ran out of time.
std::optional<int> RunChild(const ChildRun& run);

// A program that stays up while the test needs it (a display server); killed when this ends.
class BackgroundChild {
public:
    BackgroundChild() = default;
    ~BackgroundChild();
    BackgroundChild(const BackgroundChild&) = delete;
    BackgroundChild& operator=(const BackgroundChild&) = delete;

    // `keepFd` is handed to the child as it is (the rest of its output goes nowhere).
    bool Start(const std::vector<std::string>& args, int keepFd);
    bool running() const { return m_pid > 0; }

private:
    int m_pid = -1;
};

}  // namespace meadow::testing
