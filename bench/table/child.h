#pragma once
// A program the benchmark table runs: started on a core of its choosing, its output read line by
// line as it comes, its CPU time, memory and threads read from /proc while it runs.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace meadow::bench {

class Child {
public:
    Child() = default;
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // `args` starts with the program; `env` is added to this process's environment; `cores`, when
    // not empty, are the only CPUs it may run on. Its error output is appended to `errors`.
    bool Start(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               const std::vector<int>& cores, const std::filesystem::path& errors);
    pid_t pid() const { return m_pid; }

    // The next line it prints, waiting at most `timeout`; nothing when it ends or the time is up.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // Every line it prints until it exits; it is killed after `timeout`.
    std::vector<std::string> ReadToEnd(std::chrono::seconds timeout);
    // Asks it to end (SIGTERM, as closing the window does), then kills it if it lingers.
    void Stop();

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};

struct ProcessFigures {
    double cpuSeconds = 0;  // user and system, every thread
    long rssKb = 0;
    long peakRssKb = 0;
    int threads = 0;
};

std::optional<ProcessFigures> ReadProcess(pid_t pid);

// The cores from idlest to busiest over the last `window`, for figures taken on one or two cores.
std::vector<int> CoresByLoad(std::chrono::milliseconds window);

}  // namespace meadow::bench
