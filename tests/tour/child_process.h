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

// A program the test acts on while it runs (signals it, looks at the processes it started) and
// then waits for. Its signals start as the system's defaults, whatever the test's own are.
// Killed, if still running, when this ends.
class WatchedChild {
public:
    WatchedChild() = default;
    ~WatchedChild();
    WatchedChild(const WatchedChild&) = delete;
    WatchedChild& operator=(const WatchedChild&) = delete;

    bool Start(const ChildRun& run);
    int pid() const { return m_pid; }
    void Signal(int signal) const;
    // The processes it started that are still there.
    std::vector<int> Children() const;

    struct End {
        bool exited = false;  // by itself, not killed by a signal
        int status = 0;       // the exit status, or the signal that killed it
    };
    // How it ended, once it has within `timeout`; nothing while it runs on.
    std::optional<End> WaitForEnd(std::chrono::milliseconds timeout);

private:
    int m_pid = -1;
};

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
