/*
 * Runs a program as a child process with its output on a pipe, and reads process and core figures
 * from /proc. Start forks and keeps the pid and the pipe's read end; ReadLine takes lines from
 * that pipe through a buffer kept between calls, and ReadToEnd repeats it under one deadline and
 * then stops the child. Stop ends and reaps the process and sets both pid and pipe to -1, which
 * marks them as gone. CoresByLoad gives core numbers in the form Start accepts for pinning.
 */
#include "bench/table/child.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace meadow::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The colon makes the whole field name match, and atol skips the blanks and stops at the unit:
// "VmRSS:   5120 kB" gives 5120. A process that is gone or a field that is absent gives -1.
long StatusField(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

// Both counts only grow from boot, so a load comes from the difference of two readings.
struct CoreTime {
    int core;
    long long busy, total;  // jiffies
};

// Each core this process may run on, with its time so far.
std::vector<CoreTime> CoreTimes() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::ifstream stat("/proc/stat");
    std::vector<CoreTime> cores;
    std::string line;
    while (std::getline(stat, line)) {
        // Drops the summed "cpu " line and the lines that are not about cores, keeping those such
        // as "cpu3".
        if (line.rfind("cpu", 0) != 0 || line.size() < 4 || line[3] == ' ') continue;
        const int core = std::atoi(line.c_str() + 3);
        if (!CPU_ISSET(core, &allowed)) continue;
        std::istringstream in(line.substr(line.find(' ')));
        long long user, nice, system, idle, iowait = 0, irq = 0, softirq = 0;
        in >> user >> nice >> system >> idle >> iowait >> irq >> softirq;
        // Waiting for I/O counts as idle: it goes into the total but not into busy.
        const long long busy = user + nice + system + irq + softirq;
        cores.push_back({core, busy, busy + idle + iowait});
    }
    return cores;
}

}  // namespace

Child::~Child() { Stop(); }

// True means the fork worked, not that the program ran: if execv fails, the child exits with 127
// and the reader just sees the output end. args[0] must be a path, as execv does not search PATH.
bool Child::Start(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                  const std::vector<int>& cores, const std::filesystem::path& errors) {
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the new program; the copies dup2 makes
    // do not carry the flag, so its standard output stays open.
    if (args.empty() || pipe2(out, O_CLOEXEC) != 0) return false;
    const int errorFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        if (!cores.empty()) {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int core : cores) CPU_SET(core, &set);
            // The affinity set here survives execv and is inherited by the program's threads. With
            // no cores given, the child keeps its parent's.
            sched_setaffinity(0, sizeof set, &set);
        }
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and stream buffers copied from the parent, which exit
        // would run and flush a second time.
        _exit(127);
    }
    // While the parent held the write end open, the reader would never see the end of the output.
    close(out[1]);
    if (errorFd >= 0) close(errorFd);
    if (m_pid < 0) {
        close(out[0]);
        return false;
    }
    m_out = out[0];
    return true;
}

// Gives the next line without its newline, or nothing on both timeout and end of output. Lines
// already buffered come first, even after the pipe has closed.
std::optional<std::string> Child::ReadLine(std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    while (true) {
        if (const auto end = m_buffer.find('\n'); end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        if (m_out < 0) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd ready{m_out, POLLIN, 0};
        // A timeout or an interrupting signal goes back to the top, where the deadline is checked
        // again.
        if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n <= 0) {
            close(m_out);
            m_out = -1;
            // Output that ends without a newline still yields its last piece as a line.
            if (!m_buffer.empty()) {
                std::string rest = std::move(m_buffer);
                m_buffer.clear();
                return rest;
            }
            return std::nullopt;
        }
        m_buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

// The timeout covers the whole reading, not each line. Whatever was read by then is returned, and
// the child is stopped either way.
std::vector<std::string> Child::ReadToEnd(std::chrono::seconds timeout) {
    const auto until = Clock::now() + timeout;
    std::vector<std::string> lines;
    while (Clock::now() < until) {
        auto line = ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    Stop();
    return lines;
}

void Child::Stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        const auto until = Clock::now() + std::chrono::seconds(3);
        // Zero means the child is still running. It gets 3 seconds to obey SIGTERM before SIGKILL,
        // and waitpid also reaps it so that no zombie remains.
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (Clock::now() > until) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Forgetting the pid keeps a second Stop, such as the destructor's, from signalling a
        // process that has since been given the same number.
        m_pid = -1;
    }
    if (m_out >= 0) close(m_out);
    m_out = -1;
}

std::optional<ProcessFigures> ReadProcess(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return std::nullopt;
    // The name (field 2) may hold spaces; the fields after its closing bracket do not.
    std::istringstream in(text.substr(text.rfind(')') + 2));
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    // The list starts at field 3, so field n sits at n - 3; the thread count, field 20, is
    // fields[17] and needs 18 entries.
    if (fields.size() < 18) return std::nullopt;
    ProcessFigures figures;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    // Fields 14 and 15 (utime, stime) are the 12th and 13th after the name.
    figures.cpuSeconds = (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / tick;
    figures.threads = std::atoi(fields[17].c_str());
    figures.rssKb = StatusField(pid, "VmRSS");
    figures.peakRssKb = StatusField(pid, "VmHWM");
    return figures;
}

// Blocks for the window and returns the allowed cores, least busy first. Equal loads put the lower
// core number first, as pairs sort by their second value next.
std::vector<int> CoresByLoad(std::chrono::milliseconds window) {
    const auto before = CoreTimes();
    std::this_thread::sleep_for(window);
    const auto after = CoreTimes();
    std::vector<std::pair<double, int>> loads;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        // A core busy for 30 of 100 jiffies has load 0.3; if its counters did not move, the load
        // is taken as 0 to avoid dividing by zero.
        const double total = static_cast<double>(after[i].total - before[i].total);
        loads.push_back({total > 0 ? static_cast<double>(after[i].busy - before[i].busy) / total : 0, after[i].core});
    }
    std::sort(loads.begin(), loads.end());
    std::vector<int> cores;
    for (const auto& [load, core] : loads) cores.push_back(core);
    return cores;
}

}  // namespace meadow::bench
